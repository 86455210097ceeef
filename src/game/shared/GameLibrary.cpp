// The game library's anchor while its subsystems are still to come.
namespace game {
void GameLibraryAnchor() {}
}  // namespace game
