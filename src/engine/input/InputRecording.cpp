/*
 * Converts input frames to JSON and back, and handles the header that says which run a recording
 * came from. Writing goes from ToJson through FrameToJson; reading goes from Load to FromJson,
 * then ReadFrame and ReadTouch. The readers share one FieldReader that collects faults with their
 * paths, so they carry on past a fault and FromJson discards all frames at the end if there was
 * one. The header is separate: AddHeader rewrites a file that is already saved, and ReadHeader
 * looks at nothing but the "game" object.
 */
#include "engine/input/InputRecording.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/data/FieldCodec.h"
#include "engine/data/FieldReader.h"
#include "engine/data/Template.h"

namespace engine {

// Must stand before the first use of FieldCodec<TouchEventType>. The names are part of the file
// format, so changing one makes existing recordings unreadable.
template <>
struct EnumNames<TouchEventType> {
    static constexpr std::pair<std::string_view, TouchEventType> values[] = {
        {"down", TouchEventType::Down},
        {"move", TouchEventType::Move},
        {"up", TouchEventType::Up},
        {"cancel", TouchEventType::Cancel},
    };
};

namespace {

Json TouchToJson(const TouchEvent& t) {
    return {{"finger", t.fingerId},
            {"event", FieldCodec<TouchEventType>::Write(t.type)},
            {"position", FieldCodec<Vector2>::Write(t.position)}};
}

// Writes "dt" for every frame and other keys only when they hold something. A frame without a time
// step is written with 0 and so reads back as 0, not as absent.
Json FrameToJson(const InputFrame& f) {
    Json out = Json::object();
    out["dt"] = f.dt.value_or(0.0f);
    if (!f.touches.empty()) {
        Json touches = Json::array();
        for (const TouchEvent& t : f.touches)
            touches.push_back(TouchToJson(t));
        out["touches"] = touches;
    }
    if (!f.keysDown.empty())
        out["keys"] = FieldCodec<std::vector<KeyCode>>::Write(f.keysDown);
    if (!f.keysUp.empty())
        out["keysUp"] = FieldCodec<std::vector<KeyCode>>::Write(f.keysUp);
    if (f.mousePosition)
        out["mouse"] = FieldCodec<Vector2>::Write(*f.mousePosition);
    // Tests whether a focus change was reported, not its value, so a loss of focus is written as
    // false.
    if (f.focused)
        out["focus"] = *f.focused;
    if (f.resized)
        out["size"] = Json::array({f.resized->width, f.resized->height});
    if (f.quit)
        out["quit"] = true;
    return out;
}

// Reads `key` of `object` into `out` when present.
template <class V>
bool ReadKey(const Json& object, const char* key, V& out, FieldReader& r) {
    // An absent key is no fault and leaves `out` at its default; a value that cannot be read also
    // gives false, but with an error in the reader.
    if (!object.contains(key))
        return false;
    auto at = r.At(key);
    return FieldCodec<V>::Read(out, object[key], r);
}

// Returns a touch even after a fault, partly or wholly at its defaults. That does no harm, because
// FromJson then drops every frame.
TouchEvent ReadTouch(const Json& j, FieldReader& r) {
    TouchEvent t;
    if (!j.is_object()) {
        r.Fail(std::string("expected a touch event object, got ") + JsonKindName(j));
        return t;
    }
    for (const char* key : {"finger", "event", "position"}) {
        if (!j.contains(key))
            r.Fail(std::string("a touch event needs \"") + key + "\"");
    }
    ReadKey(j, "finger", t.fingerId, r);
    ReadKey(j, "event", t.type, r);
    ReadKey(j, "position", t.position, r);
    return t;
}

InputFrame ReadFrame(const Json& j, FieldReader& r) {
    InputFrame f;
    if (!j.is_object()) {
        r.Fail(std::string("expected a frame object, got ") + JsonKindName(j));
        return f;
    }
    // Must list each key that FrameToJson writes: one left out here would make new recordings fail
    // as having an unknown key.
    static constexpr std::string_view KEYS[] = {"dt",    "touches", "keys", "keysUp",
                                                "mouse", "focus",   "size", "quit"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (std::find(std::begin(KEYS), std::end(KEYS), it.key()) == std::end(KEYS)) {
            r.Fail("unknown key \"" + it.key() + "\"");
        }
    }
    float dt = 0;
    if (ReadKey(j, "dt", dt, r))
        f.dt = dt;
    if (j.contains("touches")) {
        auto at = r.At("touches");
        if (!j["touches"].is_array()) {
            r.Fail(std::string("expected a list, got ") + JsonKindName(j["touches"]));
        } else {
            for (std::size_t i = 0; i < j["touches"].size(); ++i) {
                auto itemAt = r.At(i);
                f.touches.push_back(ReadTouch(j["touches"][i], r));
            }
        }
    }
    ReadKey(j, "keys", f.keysDown, r);
    ReadKey(j, "keysUp", f.keysUp, r);
    Vector2 mouse;
    if (ReadKey(j, "mouse", mouse, r))
        f.mousePosition = mouse;
    bool focus = true;
    if (ReadKey(j, "focus", focus, r))
        f.focused = focus;
    // Read as two floats and cut to whole pixels below, so 540.5 becomes 540.
    Vector2 size;
    if (ReadKey(j, "size", size, r)) {
        // A screen is at most a few thousand pixels a side; anything else is a damaged file
        // (and a float beyond an int's range has no int to become).
        constexpr float LARGEST = 65536;
        // Stated as what is allowed and then negated, so a NaN, which fails every comparison, is
        // refused too.
        if (!(size.x >= 1 && size.x <= LARGEST && size.y >= 1 && size.y <= LARGEST)) {
            auto at = r.At("size");
            r.Fail("a recorded screen size is two numbers from 1 to 65536");
        } else {
            f.resized = ScreenSize{static_cast<int>(size.x), static_cast<int>(size.y)};
        }
    }
    ReadKey(j, "quit", f.quit, r);
    return f;
}

}  // namespace

Json InputRecording::ToJson(const std::vector<InputFrame>& frames) {
    Json list = Json::array();
    for (const InputFrame& f : frames)
        list.push_back(FrameToJson(f));
    // The braces form an object with one key, since the inner pair starts with a string.
    return {{"frames", list}};
}

// All or nothing: one bad frame gives an empty result. Errors are appended, so those already in
// `errors` stay.
std::vector<InputFrame> InputRecording::FromJson(const Json& json, const std::string& file,
                                                 std::vector<DataError>& errors) {
    FieldReader r(file, nullptr);
    std::vector<InputFrame> frames;
    if (!json.is_object() || !json.contains("frames") || !json["frames"].is_array()) {
        r.Fail("expected an object with a \"frames\" list");
    } else {
        auto at = r.At("frames");
        const Json& list = json["frames"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto itemAt = r.At(i);
            frames.push_back(ReadFrame(list[i], r));
        }
    }
    if (r.ok())
        return frames;
    errors.insert(errors.end(), r.errors().begin(), r.errors().end());
    return {};
}

// A missing field takes its default, but a seed of -1 or 1.5 rejects the whole header.
std::optional<RecordingHeader> InputRecording::ReadHeader(const Json& recording) {
    if (!recording.is_object() || !recording.contains("game") || !recording["game"].is_object())
        return std::nullopt;
    const Json& game = recording["game"];
    // A seed is a whole number: a fraction, a sign or a float beyond the integers has no seed
    // to become (and converting one is undefined).
    if (game.contains("seed") && !game["seed"].is_number_unsigned())
        return std::nullopt;
    RecordingHeader header;
    // value() falls back to the default only for an absent key; one of the wrong type, such as a
    // number for "version", throws.
    try {
        header.gameVersion = game.value("version", std::string());
        header.seed = game.value("seed", 0ULL);
        header.level = game.value("level", std::string());
        header.levelHash = game.value("levelHash", std::string());
    } catch (const Json::exception&) {
        return std::nullopt;  // a value of the wrong kind
    }
    return header;
}

// Stamps a saved recording by reading it whole and writing it again. An existing "game" object is
// replaced, so stamping twice leaves one header.
bool InputRecording::AddHeader(const std::string& path, const RecordingHeader& header) {
    Json recording;
    {
        // The inner block closes the file before it is opened again for writing. With exceptions
        // turned off, a missing or broken file gives a discarded value, and the function returns
        // before anything is overwritten.
        std::ifstream in(path);
        recording = Json::parse(in, nullptr, false);
    }
    if (recording.is_discarded() || !recording.is_object())
        return false;
    // The header goes first, where a reader of the file looks.
    Json stamped = {{"game",
                     {{"version", header.gameVersion},
                      {"seed", header.seed},
                      {"level", header.level},
                      {"levelHash", header.levelHash}}}};
    for (auto it = recording.begin(); it != recording.end(); ++it) {
        if (it.key() != "game")
            stamped[it.key()] = it.value();
    }
    std::ofstream out(path);
    out << stamped.dump(1) << '\n';
    return static_cast<bool>(out);
}

// An empty result may also be a valid recording without frames, so callers need to look at
// `errors` to tell a failure.
std::vector<InputFrame> InputRecording::Load(const std::string& path,
                                             std::vector<DataError>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back({path, "", "cannot open the input file"});
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    auto parsed =
        Template::Parse(path, path, text.str(), errors);  // syntax errors with line and column
    return parsed ? FromJson(parsed->json(), path, errors) : std::vector<InputFrame>{};
}

}  // namespace engine
