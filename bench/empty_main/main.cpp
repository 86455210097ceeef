// The least a C++ program starts with: the C++ runtime and nothing of the game. bench_startup
// measures the game's start against it.
int main() {
    return 0;
}
