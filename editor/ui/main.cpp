#include <cstdio>
#include <cstring>

#include "ui/CTavrenolApp.h"

namespace {

// What the window's command line takes, printed before anything of Qt
// starts, so that a script or a package check needs no display.
constexpr const char* kUsage =
    "Usage: Tavrenol [FILE]\n"
    "\n"
    "Edits a set-top box's channel database. FILE (an image, a satellite list,\n"
    "a workbook, a scan table or a channel list) is opened as Open would; when\n"
    "the editor already runs for this user and display, that copy opens it.\n"
    "\n"
    "Options:\n"
    "  -h, --help             show this help\n"
    "  --version              show the version\n"
    "  --                     take the next argument as FILE, even if it starts with -\n"
    "\n"
    "tavrenol-cli converts, inspects and dumps databases without a window.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const char* first = argv[1];
    if (std::strcmp(first, "-h") == 0 || std::strcmp(first, "--help") == 0) {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (std::strcmp(first, "--version") == 0) {
      std::printf("Tavrenol %s\n", TAVRENOL_VERSION);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // Any other option is a mistake, not a file to look for.
    if (first[0] == '-' && first[1] != '\0' && std::strcmp(first, "--") != 0) {
      std::fprintf(stderr, "Tavrenol: unknown option %s\nTry 'Tavrenol --help'.\n", first);
      return 2;
    }
  }
  tavrenol::CTavrenolApp app(argc, argv);
  return app.run();
}
