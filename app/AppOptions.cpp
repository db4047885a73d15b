/*
 * Turns the command-line words into an AppOptions and supplies the help text. ParseOptions walks
 * the words once, checks values as it reads them and returns at the first mistake with a message
 * in error; rules that tie two flags together are tested after the walk, so flags may come in any
 * order. A scene name is valid when kScenes lists it, and its position there is the build index
 * that SceneIndex returns and IsMap compares. The options may be partly filled when error is set,
 * so callers must test error first.
 */
#include "app/AppOptions.h"

#include <array>
#include <charconv>
#include <string_view>

namespace warden::app {
namespace {

// In build-index order: the menu, the four maps, then the model lineups for pictures.
constexpr std::array<std::string_view, 8> kScenes{"menu", "city",       "desert",  "dockyard",
                                                  "snow", "characters", "weapons", "vehicles"};

// The whole text must be one decimal number within lo..hi. from_chars skips no spaces and takes no
// plus sign, so " 5", "+5" and an empty text fail.
bool ParseInt(const std::string& text, long long lo, long long hi, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // An overflowing number fails through ec, and trailing characters through ptr: "12x" stops at
  // the x with 12 already in out. So out may have changed even when the result is false.
  return ec == std::errc() && ptr == end && out >= lo && out <= hi;
}

// "L,T,R,B": four whole numbers of pixels.
bool ParseInsets(const std::string& text, std::array<int, 4>& out) {
  size_t start = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // The last field runs to the end of the text, which rejects a fifth number: "1,2,3,4,5" leaves
    // "4,5", and ParseInt refuses it at the comma. "1,2,3" fails because no comma follows the 3.
    const size_t comma = i + 1 < out.size() ? text.find(',', start) : text.size();
    if (comma == std::string::npos) return false;
    long long n = 0;
    if (!ParseInt(text.substr(start, comma - start), 0, 2000, n)) return false;
    out[i] = static_cast<int>(n);
    start = comma + 1;
  }
  return true;
}

}  // namespace

int AppOptions::SceneIndex() const {
  for (size_t i = 0; i < kScenes.size(); ++i)
    if (scene == kScenes[i]) return static_cast<int>(i);
  // An unknown name ends here as well as an empty one; ParseOptions relies on that to reject
  // misspelt scenes.
  return -1;
}

bool AppOptions::IsMap() const {
  const int index = SceneIndex();
  // These bounds follow the order of kScenes, so adding or moving a scene there means changing
  // them too.
  return index >= 1 && index <= 4;
}

std::string UsageText() {
  return "Usage: warden [flags]\n"
         "  --headless          run without a window, sound or GPU (fixed 1/60 s frames)\n"
         "  --frames N          stop after N frames with exit status 0\n"
         "  --scene NAME        start in menu, city, desert, dockyard or snow; characters,\n"
         "                      weapons or vehicles show those models side by side\n"
         "  --level N           with a map scene: play mission N (1..5)\n"
         "  --autoplay          a bot plays the mission through the normal input layer\n"
         "  --skill NAME        the bot's limits: expert (default, knows everything) or human\n"
         "                      (sees only the screen and the radar, reacts and aims like a person)\n"
         "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
         "  --prefs FILE        saved progress file (default $XDG_DATA_HOME/warden/prefs.sqlite3)\n"
         "  --offline           behave as if no network were reachable\n"
         "  --touch             on-screen touch controls; the mouse acts as one finger\n"
         "  --gles              draw on an OpenGL ES 3 context, as a phone does (also WARDEN_GLES=1)\n"
         "  --seed N            seed of the random source\n"
         "  --safe-area L,T,R,B simulate a phone's safe area: pixels kept clear at the left, top,\n"
         "                      right and bottom edges (a notch at the left: 90,0,0,0)\n"
         "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      // A next word starting with "--" is taken as a flag, so "--scene --headless" reports a
      // missing value. A single dash passes: the -5 of "--frames -5" reaches ParseInt and fails
      // its range.
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = a + " needs a value";
        return false;
      }
      // Advancing i keeps the loop from reading the value as a flag.
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--touch") {
      o.touch = true;
    } else if (a == "--gles") {
      o.gles = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      // 0 is refused because in frames it means run until quit.
      if (!ParseInt(v, 1, 100000000, n)) {
        r.error = "--frames expects a whole number of frames of at least 1, not '" + v + "'";
        return r;
      }
      o.frames = static_cast<int>(n);
    } else if (a == "--scene") {
      if (!value(v)) return r;
      o.scene = v;
      if (o.SceneIndex() < 0) {
        r.error =
            "--scene expects menu, city, desert, dockyard, snow, characters, weapons or vehicles, not '" + v + "'";
        return r;
      }
    } else if (a == "--level") {
      if (!value(v)) return r;
      if (!ParseInt(v, 1, 5, n)) {
        r.error = "--level expects a mission number from 1 to 5, not '" + v + "'";
        return r;
      }
      o.level = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!ParseInt(v, 0, 4294967295LL, n)) {
        r.error = "--seed expects a whole number from 0 to 4294967295, not '" + v + "'";
        return r;
      }
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--safe-area") {
      if (!value(v)) return r;
      // ParseInsets fills its result field by field and can fail halfway, so it works on a local
      // array.
      std::array<int, 4> insets{};
      if (!ParseInsets(v, insets)) {
        r.error =
            "--safe-area expects LEFT,TOP,RIGHT,BOTTOM: four whole numbers of pixels from 0 to 2000, not '" + v + "'";
        return r;
      }
      o.safeArea = insets;
    } else if (a == "--skill") {
      if (!value(v)) return r;
      // Application treats every skill except "human" as expert, so a misspelling has to be caught
      // here.
      if (v != "expert" && v != "human") {
        r.error = "--skill expects expert or human, not '" + v + "'";
        return r;
      }
      o.skill = v;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--prefs") {
      if (!value(o.prefs)) return r;
      // Application reads an empty prefs as no file chosen and takes the path from the environment
      // instead.
      if (o.prefs.empty()) {
        r.error = "--prefs expects the name of a file, not ''";
        return r;
      }
    } else {
      r.error = "unknown flag '" + a + "' (see warden --help)";
      return r;
    }
  }
  // This tests whether a level was given, not its value, and waits for the loop to end because
  // --scene may follow --level.
  if (o.level && !o.IsMap()) {
    r.error = "--level needs a map scene: --scene city, desert, dockyard or snow";
    return r;
  }
  if (!o.screenshot.empty() && o.headless) {
    r.error = "--screenshot needs a window; drop --headless (run under xvfb-run where there is no display)";
    return r;
  }
  return r;
}

}  // namespace warden::app
