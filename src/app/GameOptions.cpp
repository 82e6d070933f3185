/*
 * Ties the command line's options to the fields of a GameOptions, with a check for each value that
 * is not free text. The readers hold `options` by reference, so it must live until parsing is
 * over. They write their field before they answer, so a refused value may still have changed it.
 */
#include "app/GameOptions.h"

#include "app/CommandLine.h"
#include "platform/Parsing.h"

namespace tess {
namespace {

constexpr int kShortestSide = 16;
constexpr int kLongestSide = 8192;

bool readSide(std::string_view text, int& side) {
    // Text that is no number becomes 0, which lies below the shortest side, so the range check
    // refuses it too.
    side = exactNumber<int>(text).value_or(0);
    return side >= kShortestSide && side <= kLongestSide;
}

bool readSize(std::string_view text, glm::ivec2& size) {
    const std::size_t cross = text.find('x');
    // "1280x720" is cut at the first x into 1280 and 720. The test for npos has to come first:
    // npos + 1 wraps round to 0, so without it both sides would be read from the whole text and
    // "640" would pass as 640 by 640.
    return cross != std::string_view::npos && readSide(text.substr(0, cross), size.x) &&
           readSide(text.substr(cross + 1), size.y);
}

} // namespace

void addGameOptions(CommandLine& commandLine, GameOptions& options) {
    commandLine.option("--data-dir", "DIR", "Where the save, photos and log are kept; leaves the system keyring alone",
                       [&options](const std::string& folder) {
                           options.platform.dataFolder = folder;
                           return !folder.empty();
                       });
    commandLine.option("--profile", "desktop|phone", "Play with mouse and keys, or by touch (default: desktop)",
                       [&options](const std::string& name) {
                           // Any other name sets the desktop profile here, but the next line still
                           // refuses it.
                           options.platform.profile = name == "phone" ? Profile::Phone : Profile::Desktop;
                           return name == "phone" || name == "desktop";
                       });
    commandLine.option("--size", "WxH", "The screen size, each side from 16 to 8192 (default: 1280x720)",
                       [&options](const std::string& size) { return readSize(size, options.platform.screenSize); });
    commandLine.option("--server", "URL", "The game server's directory endpoint (default: none)", options.server);
    commandLine.option("--scene", "NAME", "Start in another scene than 01_Loading", options.scene);
    commandLine.flag("--verbose", "Show the log on the terminal too", options.verbose);
}

} // namespace tess
