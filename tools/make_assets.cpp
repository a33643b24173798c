// Build-time generator of the game's pictures, sounds and sample maps:
//   make_assets DIR           writes images/, sounds/ and maps/ under DIR
//   make_assets DIR --sheet F also writes a contact sheet PNG F to look at
#include <cstdio>
#include <cstring>
#include <exception>

#include "assets/asset_set.h"
#include "assets/contact_sheet.h"
#include "assets/files.h"

int main(int argc, char** argv) {
    using namespace ironfield::assets;
    if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--sheet") == 0)) {
        std::fprintf(stderr, "usage: make_assets DIR [--sheet FILE.png]\n");
        return 2;
    }
    try {
        AssetSet set = MakeAssets();
        WriteAssets(set, argv[1]);
        if (argc == 4) SavePng(MakeContactSheet(set), argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_assets: %s\n", e.what());
        return 1;
    }
    return 0;
}
