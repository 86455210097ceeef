/*
 * Compresses a mono sample buffer to an Ogg Vorbis file with libvorbis and libogg. WriteOgg sets
 * up an Encoder, writes the three header packets, then feeds the samples in chunks and drains the
 * finished pages after each one. Handing over zero samples marks the end, after which a last drain
 * and flush write what remains.
 */
#include "OggFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace soundgen {

namespace {

constexpr int SERIAL = 1;
// Samples per hand-over, the last one being shorter: 2500 samples go in as 1024, 1024 and 452.
constexpr std::size_t CHUNK = 1024;

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// The encoder's state, released however the encoding ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // True once dsp, block and stream are initialised; the destructor clears those three only
    // then.
    bool ready = false;

    explicit Encoder(int sampleRate) {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        // Fails when the library has no mode for the sample rate.
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, 0.5f) != 0)
            return;
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, SERIAL);
        ready = true;
    }
    ~Encoder() {
        if (ready) {
            // Released in reverse order of creation, since the later structures refer to the
            // earlier ones; info goes last.
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would release the same library memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void WriteHeaders(std::ofstream& out) {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        ogg_page page;
        // Flushing, unlike pageout, ends the page even if it is part-filled, so the audio starts
        // on a fresh page as the format demands.
        while (ogg_stream_flush(&stream, &page))
            WritePage(out, page);
    }

    // Encodes what has been handed over so far and writes the finished pages.
    void Drain(std::ofstream& out) {
        // One chunk may complete no block or several, so each stage loops until it has nothing
        // more to give.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page))
                    WritePage(out, page);
            }
        }
    }
};

}  // namespace

bool WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples,
              int sampleRate) {
    Encoder encoder(sampleRate);
    std::ofstream out(file, std::ios::binary);
    if (!encoder.ready || !out)
        return false;
    encoder.WriteHeaders(out);
    for (std::size_t at = 0; at < samples.size(); at += CHUNK) {
        const std::size_t count = std::min(CHUNK, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        std::copy_n(samples.begin() + static_cast<long>(at), count, buffer[0]);
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        encoder.Drain(out);
    }
    vorbis_analysis_wrote(&encoder.dsp, 0);  // the end of the stream
    encoder.Drain(out);
    ogg_page page;
    while (ogg_stream_flush(&encoder.stream, &page))
        WritePage(out, page);
    return static_cast<bool>(out);
}

}  // namespace soundgen
