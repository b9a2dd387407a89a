#include "app/command_line.h"

#include <getopt.h>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/menu_table.h"
#include "app/other_methods_table.h"
#include "platform/console/pause_speed.h"
#include "vector/vector_link.h"
#include "vector/working_vector.h"

namespace {

constexpr std::string_view kName = "algoritmi";
constexpr size_t kQuotedBytes = 40;  // of an argument, as an error quotes it
constexpr size_t kHelpWidth = 79;
constexpr size_t kHelpIndent = 20;  // where the descriptions of --help begin

// getopt_long's value of each option; the long-only ones lie beyond every character.
enum OptionId : int {
  kHelp = 'h',
  kVersion = 'V',
  kVector = 256,
  kMethod,
  kExercise,
  kFullScreen,
  kSpeed,
  kNoMusic,
  kExport,
};

struct OptionText {
  const char* name;
  int hasArgument;  // getopt_long's no_argument or required_argument
  OptionId id;
  // The words of --help, the manual page and the README; "{methods}" and "{paces}" stand
  // for the names the option takes.
  std::string_view synopsis, description;
};

constexpr std::string_view kVectorRule = "1 to 10 values from 1 to 99, joined by commas, as 5,3,8,1";

constexpr std::array<OptionText, 9> kOptions = {{
    {"vector", required_argument, kVector, "--vector LIST",
     "start with this vector, as if typed with Introducere: 1 to 10 values from 1 to 99, joined by "
     "commas (5,3,8,1)"},
    {"method", required_argument, kMethod, "--method NAME",
     "go straight into this method's demonstration, then to the menu with the method highlighted: "
     "{methods}, in any case (CautareBin and CautareSecv first ask for the value to look for)"},
    {"exercise", required_argument, kExercise, "--exercise NAME",
     "as --method, but as an exercise, as E runs it: before each move the program asks what it will "
     "be, then prints the score"},
    {"full-screen", no_argument, kFullScreen, "--full-screen",
     "start at full screen (Alt+Enter or F11 goes back to the window)"},
    {"speed", required_argument, kSpeed, "--speed FACTOR",
     "start at another pace, as + and - set it: {paces} (x2 halves every pause)"},
    {"no-music", no_argument, kNoMusic, "--no-music", "start with the music off (M turns it on)"},
    {"export", required_argument, kExport, "--export FILE",
     "write the demonstration of --method (a sorting method) as an animated GIF to FILE, at the "
     "pace of --speed, then end, with no window"},
    {"help", no_argument, kHelp, "-h, --help", "print the usage and the options, then end"},
    {"version", no_argument, kVersion, "-V, --version", "print the program's version, then end"},
}};

std::string Lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// An argument as an error quotes it: on one line, at most kQuotedBytes, never cutting a UTF-8
// character in two.
std::string Quoted(std::string_view text) {
  std::string out;
  size_t cut = text.size();
  if (cut > kQuotedBytes) {
    cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  }
  for (char c : text.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  if (cut < text.size()) out += "...";
  return "'" + out + "'";
}

// "a, b, c and d", or with `last` "or": "a, b or c".
std::string Listed(const std::vector<std::string>& names, std::string_view last = "and") {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += i + 1 == names.size() ? " " + std::string(last) + " " : ", ";
    out += names[i];
  }
  return out;
}

std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (const OptionText& o : kOptions) names.push_back("--" + std::string(o.name));
  return names;
}

// An item of either menu: the main menu's, then those of "Alte metode".
struct MenuPlace {
  int16_t item;
  bool otherMethods;
  const MenuItem& Item() const { return otherMethods ? OtherMethodsPage().ItemAt(item) : MenuItemAt(item); }
};

// The items that demonstrate a method (and so have an exercise), in the menus' order.
std::vector<MenuPlace> MethodItems() {
  std::vector<MenuPlace> items;
  for (int16_t item = 1; item <= kMenuItems; ++item)
    if (MenuItemAt(item).lesson != nullptr) items.push_back({item, false});
  for (int16_t item = 1; item <= OtherMethodsPage().ItemCount(); ++item)
    if (OtherMethodsPage().ItemAt(item).lesson != nullptr) items.push_back({item, true});
  return items;
}

std::vector<std::string> MethodNames() {
  std::vector<std::string> names;
  for (const MenuPlace& place : MethodItems()) names.emplace_back(place.Item().label);
  return names;
}

// The paces + and - reach, fastest first, as the window's title writes them.
std::vector<std::pair<std::string, int>> Paces() {
  std::vector<std::pair<std::string, int>> paces;
  for (int halvings = PauseSpeed::kMostHalvings; halvings >= -PauseSpeed::kMostHalvings; --halvings) {
    PauseSpeed speed;
    speed.SetHalvings(halvings);
    paces.emplace_back(speed.Factor(), halvings);
  }
  return paces;
}

std::vector<std::string> PaceNames() {
  std::vector<std::string> names;
  for (const auto& pace : Paces()) names.push_back(pace.first);
  return names;
}

// `text` from column kHelpIndent on, wrapped before kHelpWidth, each line after the first
// indented to kHelpIndent.
std::string Wrapped(std::string_view text) {
  std::string out;
  size_t column = kHelpIndent;
  bool lineEmpty = true;
  while (!text.empty()) {
    const size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (!lineEmpty && column + 1 + word.size() > kHelpWidth) {
      out += "\n" + std::string(kHelpIndent, ' ');
      column = kHelpIndent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineEmpty = false;
  }
  return out;
}

// A description with the names it stands for written in.
std::string WithNames(std::string_view description) {
  std::string text(description);
  for (const auto& [hole, names] : {std::pair{std::string_view("{methods}"), MethodNames()},
                                    std::pair{std::string_view("{paces}"), PaceNames()}})
    if (const size_t at = text.find(hole); at != std::string::npos)
      text.replace(at, hole.size(), Listed(names, "or"));
  return text;
}

std::string Help() {
  std::string help =
      "Usage: algoritmi [OPTION]...\n"
      "Algoritmi de sortare: sorting methods and binary search shown step by step.\n"
      "With no option, it starts at its menu with ten random values.\n"
      "\n"
      "Options:\n";
  for (const OptionText& o : kOptions) {
    std::string line = "  " + std::string(o.synopsis);
    if (line.size() + 1 >= kHelpIndent) {
      help += line + "\n";
      line.clear();
    }
    line.resize(kHelpIndent, ' ');
    help += line + Wrapped(WithNames(o.description)) + "\n";
  }
  help +=
      "\n"
      "In the program, F1 lists every key. The exit status is 0 after Esc at the menu\n"
      "and 2 after a wrong option; the manual page algoritmi(6) gives the others.\n";
  return help;
}

std::string ErrorLine(std::string_view text) { return std::string(kName) + ": " + std::string(text) + "\n"; }

CommandLine Ending(int exitCode, std::string out, std::string error) {
  CommandLine line;
  line.exitCode = exitCode;
  line.out = std::move(out);
  line.error = std::move(error);
  return line;
}

CommandLine Wrong(const std::string& text) { return Ending(kUsageExitCode, "", ErrorLine(text)); }

const OptionText* OptionOf(int id) {
  for (const OptionText& o : kOptions)
    if (o.id == id) return &o;
  return nullptr;
}

// What --vector's value is, or the error that names what of it is not understood.
std::optional<std::string> ReadVector(std::string_view value, std::vector<uint8_t>& vector) {
  const VectorLink link = ParseVectorLink("v=" + std::string(value));
  if (!link.notUnderstood.empty())
    return "--vector: " + Quoted(link.notUnderstood.front()) + " is not understood; give " +
           std::string(kVectorRule);
  if (!link.tooMany.empty())
    return "--vector: " + Quoted(link.tooMany.front()) + " is one value too many; give " +
           std::string(kVectorRule);
  if (link.values.empty()) return "--vector: no value given; give " + std::string(kVectorRule);
  vector = link.values;
  return std::nullopt;
}

// --method's or --exercise's value into `start`; a run is one or the other, never both.
std::optional<std::string> ReadMethod(std::string_view value, bool exercise, bool& given,
                                      ProgramStart& start) {
  const std::string option = exercise ? "--exercise" : "--method";
  if (given && start.exercise != exercise) return option + ": give either --method or --exercise, not both";
  for (const MenuPlace& place : MethodItems())
    if (Lowered(place.Item().label) == Lowered(value)) {
      given = true;
      start.item = place.item;
      start.otherMethods = place.otherMethods;
      start.exercise = exercise;
      return std::nullopt;
    }
  return option + ": " + Quoted(value) +
         (exercise ? " has no exercise; the exercises are " : " is no method; the methods are ") +
         Listed(MethodNames());
}

std::optional<std::string> ReadSpeed(std::string_view value, int& halvings) {
  for (const auto& [name, paceHalvings] : Paces())
    if (name == Lowered(value)) {
      halvings = paceHalvings;
      return std::nullopt;
    }
  return "--speed: " + Quoted(value) + " is no pace; the paces are " + Listed(PaceNames());
}

// The error for the option getopt_long refused at `arg` ('?' for one it does not know or
// that takes no value, ':' for one whose value is missing); `refused` is its optopt.
std::string Refusal(int result, int refused, std::string_view arg) {
  const OptionText* option = OptionOf(refused);
  if (result == ':' && option) {
    const std::string allowed = option->id == kVector ? std::string(kVectorRule)
                                : option->id == kMethod || option->id == kExercise
                                    ? Listed(MethodNames(), "or")
                                : option->id == kExport ? std::string("the GIF file to write")
                                                        : Listed(PaceNames(), "or");
    return "option '--" + std::string(option->name) + "' needs a value: " + allowed;
  }
  if (option && arg.substr(0, 2) == "--")
    return "option '--" + std::string(option->name) + "' takes no value; give it alone, as --" +
           std::string(option->name);
  if (refused != 0) {
    const char letter[] = {'-', static_cast<char>(refused), '\0'};
    std::vector<std::string> names = {"-h", "-V"};
    for (const std::string& name : OptionNames()) names.push_back(name);
    return "unknown option " + Quoted(letter) + "; the options are " + Listed(names);
  }
  // A long option not known, or the start of more than one.
  const std::string_view given = arg.substr(0, arg.find('='));
  std::vector<std::string> starting;
  for (const OptionText& o : kOptions)
    if (given.size() > 2 && std::string_view(o.name).substr(0, given.size() - 2) == given.substr(2))
      starting.push_back("--" + std::string(o.name));
  if (starting.size() > 1) return "option " + Quoted(given) + " is ambiguous: " + Listed(starting, "or");
  return "unknown option " + Quoted(given) + "; the options are " + Listed(OptionNames());
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* const argv[]) {
  std::array<option, kOptions.size() + 1> longOptions{};
  for (size_t i = 0; i < kOptions.size(); ++i)
    longOptions[i] = option{kOptions[i].name, kOptions[i].hasArgument, nullptr, kOptions[i].id};
  CommandLine line;
  bool methodGiven = false;  // --method or --exercise, whichever came
  optind = 0;                // a reading from the start, whatever an earlier one left
  opterr = 0;                // the errors are this program's own lines
  // '+': the reading stops at the first argument that is no option; ':': a missing value
  // is told apart from an unknown option.
  for (int result; (result = getopt_long(argc, argv, "+:hV", longOptions.data(), nullptr)) != -1;) {
    std::optional<std::string> wrong;
    switch (result) {
      case kHelp: return Ending(0, Help(), "");
      case kVersion: return Ending(0, std::string(kName) + " " + ALGORITMI_VERSION + "\n", "");
      case kVector: wrong = ReadVector(optarg, line.start.vector); break;
      case kMethod: wrong = ReadMethod(optarg, false, methodGiven, line.start); break;
      case kExercise: wrong = ReadMethod(optarg, true, methodGiven, line.start); break;
      case kFullScreen: line.start.controls.fullScreen = true; break;
      case kSpeed: wrong = ReadSpeed(optarg, line.start.controls.speedHalvings); break;
      case kNoMusic: line.start.controls.muted = true; break;
      case kExport:
        line.start.exportPath = optarg;
        if (line.start.exportPath.empty()) wrong = "--export: no file given; give the GIF file to write";
        break;
      default: {
        const int at = optind - 1 >= 1 && optind - 1 < argc ? optind - 1 : 0;
        wrong = Refusal(result, optopt, at > 0 ? argv[at] : "");
      }
    }
    if (wrong) return Wrong(*wrong);
  }
  if (optind < argc)
    return Wrong("unexpected argument " + Quoted(argv[optind]) + "; the program takes only options (" +
                 Listed(OptionNames()) + ")");
  if (!line.start.exportPath.empty()) {
    std::vector<std::string> sorting;
    for (const MenuPlace& place : MethodItems())
      if (place.Item().demonstration != nullptr) sorting.emplace_back(place.Item().label);
    if (line.start.item == 0)
      return Wrong("--export: needs --method with a sorting method: " + Listed(sorting, "or"));
    if (line.start.exercise)
      return Wrong("--export: writes a demonstration, not an exercise; give --method in place of --exercise");
    const MenuPlace place{line.start.item, line.start.otherMethods};
    if (place.Item().demonstration == nullptr)
      return Wrong("--export: " + Quoted(place.Item().label) +
                   " asks for a value at its start; export a sorting method: " + Listed(sorting, "or"));
  }
  return line;
}
