/*
 * Fills the shared ComponentRegistry with the game's component types, each under a string name
 * together with the fields and methods chosen for it. RegisterGameComponents is the entry point:
 * it runs the four group functions defined here, then hands the same registry to the registration
 * functions of other modules. The strings are independent of the C++ identifiers, so renaming a
 * member in code leaves its registered name as it was.
 */
#include "game/GameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsComponents.h"
#include "game/audio/AudioComponents.h"
#include "game/diagnostics/DiagnosticsComponents.h"
#include "game/game_flow/GameLoader.h"
#include "game/level_objects/BreakableWall.h"
#include "game/level_objects/CheckPoint.h"
#include "game/level_objects/Coin.h"
#include "game/level_objects/Endpoint.h"
#include "game/level_objects/Fragment.h"
#include "game/level_objects/HealingCoin.h"
#include "game/level_objects/NormalWall.h"
#include "game/level_objects/Obstacle.h"
#include "game/level_objects/PowerWall.h"
#include "game/level_objects/StartingPoint.h"
#include "game/level_objects/SwitchComponents.h"
#include "game/level_objects/Teleporter.h"
#include "game/piece/CameraControl.h"
#include "game/piece/CameraFollow.h"
#include "game/piece/Durability.h"
#include "game/piece/GuideLine.h"
#include "game/piece/IndicatorArrowController.h"
#include "game/piece/IndicatorController.h"
#include "game/piece/Interaction.h"
#include "game/piece/MainMark.h"
#include "game/piece/Movement.h"
#include "game/piece/Player.h"
#include "game/piece/PlayerCollide.h"
#include "game/piece/PlayerHeart.h"
#include "game/piece/TouchInput.h"
#include "game/progress/LevelLoader.h"
#include "game/progress/LevelManager.h"
#include "game/progress/PalletSystem.h"
#include "game/progress/SettingsManager.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/ShopComponents.h"
#include "game/screens/StartSplash.h"
#include "game/transformations/TransformationComponents.h"

namespace game {

namespace {

using engine::ComponentRegistry;

// Registers GameLoader alone. Members are given as member pointers, so the compiler rejects an
// entry whose member no longer exists, but nothing here checks that the quoted name beside it
// still matches.
void RegisterGameFlow(ComponentRegistry& r) {
    using controller::GameLoader;
    // EnableGameInput is entered twice under one name, once without a parameter and once with a
    // bool. Taking the address of an overloaded method is ambiguous, so each static_cast selects
    // one overload by its signature; DisableGameInput and the rest need no cast.
    r.Register<GameLoader>("GameLoader")
        .Field("carrom", &GameLoader::carrom)
        .Field("startSplash", &GameLoader::startSplash)
        .Field("carromCountText", &GameLoader::carromCountText)
        .Field("isDebug", &GameLoader::isDebug)
        .Field("chapterName", &GameLoader::chapterName)
        .Field("levelObject", &GameLoader::levelObject)
        .Method("EnableGameInput",
                static_cast<void (GameLoader::*)()>(&GameLoader::EnableGameInput))
        .Method("EnableGameInput",
                static_cast<void (GameLoader::*)(bool)>(&GameLoader::EnableGameInput))
        .Method("DisableGameInput", &GameLoader::DisableGameInput)
        .Method("Retry", &GameLoader::Retry)
        .Method("Restart", &GameLoader::Restart)
        .Method("NextLevel", &GameLoader::NextLevel)
        .Method("NextMainBack", &GameLoader::NextMainBack)
        .Method("NextLevelBack", &GameLoader::NextLevelBack)
        .Method("PauseGame", &GameLoader::PauseGame)
        .Method("UnpauseGame", &GameLoader::UnpauseGame)
        .Method("QuitLevel", &GameLoader::QuitLevel)
        .Method("ForceReload", &GameLoader::ForceReload);
}

// Registers the types of the playing piece and the camera. The using-directive ends with this
// function, so the names it brings in cannot clash with those the other groups take from their own
// namespaces.
void RegisterPiece(ComponentRegistry& r) {
    using namespace player;
    r.Register<Player>("Player")
        .Field("carromEffect", &Player::carromEffect)
        .Field("interaction", &Player::interaction)
        .Field("durability", &Player::durability)
        .Field("movement", &Player::movement)
        .Field("rigid", &Player::rigid);
    r.Register<Movement>("Movement")
        .Field("decayRate", &Movement::decayRate)
        .Field("magThreshold", &Movement::magThreshold);
    r.Register<Durability>("Durability")
        .Field("durability", &Durability::durability)
        .Field("maxDurability", &Durability::maxDurability);
    // A chain without Field or Method registers the type by name only. A field later added to such
    // a class stays unknown to this registration until it is listed here.
    r.Register<Interaction>("Interaction");
    r.Register<PlayerCollide>("PlayerCollide");
    r.Register<PlayerHeart>("PlayerHeart").Field("player", &PlayerHeart::player);
    r.Register<MainMark>("MainMark")
        .Field("player", &MainMark::player)
        .Field("mark", &MainMark::mark)
        .Field("otherMark", &MainMark::otherMark);
    // Each entry passes a pointer to a member, not a value, so the defaults remain those of the
    // class itself and nothing here has to change when a default does.
    r.Register<TouchInput>("TouchInput")
        .Field("maxPower", &TouchInput::maxPower)
        .Field("maxDistance", &TouchInput::maxDistance)
        .Field("triggerDistance", &TouchInput::triggerDistance)
        .Field("indicator", &TouchInput::indicator)
        .Field("guideLine", &TouchInput::guideLine)
        .Field("movementEnabled", &TouchInput::movementEnabled);
    r.Register<IndicatorController>("IndicatorController")
        .Field("indicator", &IndicatorController::indicator)
        .Field("indicatorInner", &IndicatorController::indicatorInner);
    r.Register<IndicatorArrowController>("IndicatorArrowController");
    r.Register<GuideLine>("GuideLine")
        .Field("maxLineCount", &GuideLine::maxLineCount)
        .Field("line", &GuideLine::line);
    // The camera types are qualified because the directive above opens only the player namespace.
    // TransformHeight is the one method registered in this group; the other entries are fields or
    // bare type names.
    r.Register<camera::CameraFollow>("CameraFollow")
        .Field("positionSpeed", &camera::CameraFollow::positionSpeed)
        .Field("rotationSpeed", &camera::CameraFollow::rotationSpeed)
        .Field("originalHeight", &camera::CameraFollow::originalHeight)
        .Field("maxCameraMovement", &camera::CameraFollow::maxCameraMovement)
        .Field("minCameraMovement", &camera::CameraFollow::minCameraMovement)
        .Method("TransformHeight", &camera::CameraFollow::TransformHeight);
    r.Register<camera::CameraControl>("CameraControl")
        .Field("cameraMoveRate", &camera::CameraControl::cameraMoveRate);
}

// Registers the objects a level is built from. Several are registered by name alone, while the
// others also list fields that can be set per object.
void RegisterLevelObjects(ComponentRegistry& r) {
    using namespace interaction;
    r.Register<StartingPoint>("StartingPoint")
        .Field("cameraPan", &StartingPoint::cameraPan)
        .Field("carromData", &StartingPoint::carromData);
    // cameraPan and carromData are listed here again although StartingPoint has entries of the
    // same names: each chain describes one type, so changing a registered name for both takes an
    // edit in each.
    r.Register<CheckPoint>("CheckPoint")
        .Field("cameraPan", &CheckPoint::cameraPan)
        .Field("carromData", &CheckPoint::carromData)
        .Field("checkpointLevel", &CheckPoint::checkpointLevel)
        .Field("outer", &CheckPoint::outer);
    r.Register<Endpoint>("Endpoint").Field("star", &Endpoint::star);
    r.Register<NormalWall>("NormalWall");
    r.Register<Coin>("Coin");
    r.Register<Obstacle>("Obstacle");
    r.Register<PowerWall>("PowerWall");
    r.Register<BreakableWall>("BreakableWall")
        .Field("fragmentTemplate", &BreakableWall::fragmentTemplate);
    r.Register<Fragment>("Fragment").Field("time", &Fragment::time);
    r.Register<HealingCoin>("HealingCoin");
    r.Register<Teleporter>("Teleporter")
        .Field("destination", &Teleporter::destination)
        .Field("relative", &Teleporter::relative)
        .Field("outer", &Teleporter::outer);
}

// Registers the types that serve the game as a whole: level loading, level management, palettes
// and settings.
void RegisterServices(ComponentRegistry& r) {
    using namespace controller;
    r.Register<LevelLoader>("LevelLoader").Field("chapters", &LevelLoader::chapters);
    r.Register<LevelManager>("LevelManager");
    r.Register<PalletSystem>("PalletSystem").Field("chapterPallets", &PalletSystem::chapterPallets);
    // Only setters are registered, no fields, so a change made by name runs the setter's code
    // instead of writing a value past it.
    r.Register<SettingsManager>("SettingsManager")
        .Method("SetSound", &SettingsManager::SetSound)
        .Method("SetVibration", &SettingsManager::SetVibration)
        .Method("SetReducedMotion", &SettingsManager::SetReducedMotion)
        .Method("SetShapeCues", &SettingsManager::SetShapeCues)
        .Method("SetLeftHanded", &SettingsManager::SetLeftHanded)
        .Method("SetGhostTrails", &SettingsManager::SetGhostTrails);
}

}  // namespace

// Registers every component type, doing the work on the first call and nothing on later ones, so
// callers need not track whether it has already run.
void RegisterGameComponents() {
    // The initialiser of a local static runs once, and a thread arriving meanwhile waits for it to
    // finish. If it throws, the static stays uninitialised and the next call starts again from the
    // first group. The bool exists only to carry this guarantee.
    static const bool registered = [] {
        ComponentRegistry& r = ComponentRegistry::Instance();
        RegisterGameFlow(r);
        RegisterPiece(r);
        RegisterLevelObjects(r);
        RegisterServices(r);
        // The remaining groups live in their own modules and receive the same registry. Nothing
        // finds modules automatically: a new one takes effect here only once its function is
        // called in this list.
        controller::RegisterAudioComponents(r);
        transformation::RegisterTransformationComponents(r);
        gui::RegisterScreenComponents(r);
        RegisterAdsComponents(r);
        RegisterShopComponents(r);
        interaction::RegisterSwitchComponents(r);
        controller::RegisterDiagnosticsComponents(r);
        return true;
    }();
    (void)registered;
}

}  // namespace game
