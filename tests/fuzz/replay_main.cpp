// Plays each saved input of a fuzz target once, so that the inputs that once found faults, and
// the seeds, stay covered by every test run: replay FILE_OR_FOLDER...
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// False when the file cannot be read.
bool Play(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            files.emplace_back(argv[i]);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(argv[i])) files.push_back(entry.path());
    }
    if (files.empty()) {
        std::fputs("replay: no inputs given\n", stderr);
        return 2;
    }
    for (const fs::path& file : files) {
        if (Play(file)) continue;
        std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
        return 2;
    }
    std::printf("replayed %zu inputs\n", files.size());
    return 0;
}
