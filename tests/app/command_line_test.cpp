// The command line: each option alone and together, each wrong value, unknown options, a
// missing value and none at all, with the exit code, the first line of standard error and
// what the run starts with.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// Hands the arguments to ParseCommandLine as main would receive them. The strings they point to
// are local and gone on return, so nothing the tests read from the result may point into them.
CommandLine Parse(const Args& args) {
  // Parsing in the manner of getopt begins at argv[1]; without a name in this place the first
  // option of each case would be skipped.
  std::vector<std::string> owned = {"algoritmi"};
  owned.insert(owned.end(), args.begin(), args.end());
  // The pointers are taken only once owned is complete. A later insertion could move the strings,
  // and a short string keeps its characters inside itself, so pointers taken earlier would dangle.
  // The loop goes by reference for the same reason: a copy would end with its turn.
  std::vector<char*> argv;
  for (std::string& arg : owned) argv.push_back(arg.data());
  // C and C++ promise main that argv[argc] is null, and a parser may rely on it.
  argv.push_back(nullptr);
  // The count comes from owned, as argv has the null in addition: {"--speed", "x8"} gives a count
  // of 3 and an argv of 4 pointers.
  return ParseCommandLine(static_cast<int>(owned.size()), argv.data());
}

// Without a newline, find gives npos and substr keeps the whole text; an empty text stays empty.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The defaults are the start expected of a run without options, so a case states only what its
// options change. An item number counts within the menu that otherMethods picks: 4 is Bule when it
// is false and CautareSecv when it is true, which is why the two must be set together.
ProgramStart Start(std::vector<uint8_t> vector, int16_t item = 0, StartingControls controls = {},
                   std::string exportPath = "", bool otherMethods = false, bool exercise = false) {
  ProgramStart start;
  start.otherMethods = otherMethods;
  start.exercise = exercise;
  start.vector = std::move(vector);
  start.item = item;
  start.controls = controls;
  start.exportPath = std::move(exportPath);
  return start;
}

// The pace is 2 to the power of speedHalvings: 3 for x8, 0 for x1, -2 for x1/4. Despite the name,
// a positive number is the faster pace.
StartingControls Controls(int speedHalvings, bool muted = false, bool fullScreen = false) {
  StartingControls controls;
  controls.speedHalvings = speedHalvings;
  controls.muted = muted;
  controls.fullScreen = fullScreen;
  return controls;
}

// Every case here must be accepted. The table also fixes what the parser forgives: in "--vector= 7
// , 99," the spaces and the last comma are dropped, leaving 7 and 99, "05" reads as 5, and the
// names of methods and paces match in either case.
TEST(CommandLine, TheOptionsAloneAndTogetherGiveTheStartTheyName) {
  struct Case {
    Args args;
    // The whole start is expected, not just the part an option sets, so a case also fails when an
    // option disturbs a field it has no business with.
    ProgramStart start;
  } cases[] = {
      {{}, Start({})},
      {{"--vector", "5,3,8,1"}, Start({5, 3, 8, 1})},
      {{"--vector= 7 , 99,"}, Start({7, 99})},
      {{"--vector", "1,2,3,4,5,6,7,8,9,10"}, Start({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
      {{"--vector", "05"}, Start({5})},
      {{"--method", "Interschimb"}, Start({}, 3)},
      {{"--method", "bule"}, Start({}, 4)},
      {{"--method", "NUMARARE"}, Start({}, 5)},
      {{"--method=insertiedir"}, Start({}, 6)},
      {{"--method", "SelectieDir"}, Start({}, 7)},
      {{"--method", "InsertieBin"}, Start({}, 8)},
      {{"--method", "cautareBin"}, Start({}, 9)},
      {{"--full-screen"}, Start({}, 0, Controls(0, false, true))},
      {{"--speed", "x8"}, Start({}, 0, Controls(3))},
      {{"--speed", "x4"}, Start({}, 0, Controls(2))},
      {{"--speed", "x2"}, Start({}, 0, Controls(1))},
      {{"--speed", "x1"}, Start({}, 0, Controls(0))},
      {{"--speed", "x1/2"}, Start({}, 0, Controls(-1))},
      {{"--speed=x1/4"}, Start({}, 0, Controls(-2))},
      {{"--speed", "X1/8"}, Start({}, 0, Controls(-3))},
      {{"--no-music"}, Start({}, 0, Controls(0, true))},
      {{"--vector", "3,1,2", "--method", "Bule", "--speed", "x1/4", "--no-music", "--full-screen"},
       Start({3, 1, 2}, 4, Controls(-2, true, true))},
      // A later option of the same name takes the earlier one's place.
      {{"--speed", "x2", "--speed", "x4", "--method", "Bule", "--method", "Numarare"},
       Start({}, 5, Controls(2))},
      {{"--vector", "3,1,2", "--method", "Bule", "--export", "bule.gif"},
       Start({3, 1, 2}, 4, {}, "bule.gif")},
      {{"--export=a/b.gif", "--speed", "x1/2", "--method", "insertiebin"},
       Start({}, 8, Controls(-1), "a/b.gif")},
      // "Alte metode"'s items, reached by the Right arrow, and either menu's as an exercise.
      {{"--method", "quicksort"}, Start({}, 1, {}, "", true)},
      {{"--method", "MERGESORT"}, Start({}, 2, {}, "", true)},
      {{"--method", "Interclasare"}, Start({}, 3, {}, "", true)},
      {{"--method", "cautaresecv"}, Start({}, 4, {}, "", true)},
      {{"--exercise", "Bule"}, Start({}, 4, {}, "", false, true)},
      {{"--exercise=cautarebin", "--vector", "3,1"}, Start({3, 1}, 9, {}, "", false, true)},
      {{"--exercise", "MergeSort"}, Start({}, 2, {}, "", true, true)},
      {{"--exercise", "Bule", "--exercise", "cautareSecv"}, Start({}, 4, {}, "", true, true)},
      {{"--method", "QuickSort", "--export", "q.gif"}, Start({}, 1, {}, "q.gif", true)},
      // getopt_long's abbreviations, where only one option begins so.
      {{"--vec", "9", "--no", "--full"}, Start({9}, 0, Controls(0, true, true))},
  };
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& arg : c.args) name += arg + " ";
    // All cases share the checks below, so without the trace a failure would not tell which
    // arguments caused it.
    SCOPED_TRACE(name);
    const CommandLine line = Parse(c.args);
    // -1 stands for no exit at all: the program goes on to run with line.start. The other tests
    // expect 0 after help or version and 2 after a mistake.
    EXPECT_EQ(line.exitCode, -1);
    EXPECT_EQ(line.out, "");
    EXPECT_EQ(line.error, "");
    // This comparison can only say yes or no. The three after it print the differing values; if
    // they pass while this one fails, look at the fields they leave out, such as muted, exportPath
    // or otherMethods.
    EXPECT_TRUE(line.start == c.start);
    EXPECT_EQ(line.start.vector, c.start.vector);
    EXPECT_EQ(line.start.item, c.start.item);
    EXPECT_EQ(line.start.controls.speedHalvings, c.start.controls.speedHalvings);
  }
}

// The messages are compared word for word, so a new option or method, or a new wording, has to be
// entered here too. Reading stops at the first mistake, but whether --export has its method can't
// be judged on reaching it: the accepted cases include one where --method comes after --export.
TEST(CommandLine, AWrongOptionOrValueIsNamedInOneLineWithWhatIsAllowedAndExitCode2) {
  const std::string options =
      "--vector, --method, --exercise, --full-screen, --speed, --no-music, --export, --help and --version";
  // The message quotes only the faulty piece before this rule. For "5&x=1" that is 'x=1', since &
  // parts values as a comma does, while "5;3" is quoted whole because a semicolon does not.
  const std::string vectorRule = "1 to 10 values from 1 to 99, joined by commas, as 5,3,8,1";
  // CautareSecv is left off so that each case can close the list itself, with "or" after a missing
  // value and with "and" after a wrong name.
  const std::string methods =
      "Interschimb, Bule, Numarare, InsertieDir, SelectieDir, InsertieBin, CautareBin, QuickSort, MergeSort, "
      "Interclasare";
  // These are the methods that can be exported: the list above without CautareBin, and without
  // CautareSecv, since both ask for a value at their start. A new sorting method belongs in both
  // lists.
  const std::string sorting =
      "Interschimb, Bule, Numarare, InsertieDir, SelectieDir, InsertieBin, QuickSort, MergeSort or "
      "Interclasare";
  struct Case {
    Args args;
    // Written without the closing newline, which the loop adds. Quoted input is cut at 40 bytes
    // but never inside a character: 39 letters and "ă", two bytes in UTF-8, make 41, so the
    // expected quote keeps the 39 letters alone.
    std::string error;
  } cases[] = {
      {{"--bogus"}, "algoritmi: unknown option '--bogus'; the options are " + options},
      {{"--bogus=1"}, "algoritmi: unknown option '--bogus'; the options are " + options},
      {{"-x"}, "algoritmi: unknown option '-x'; the options are -h, -V, " + options},
      {{"--v"}, "algoritmi: option '--v' is ambiguous: --vector or --version"},
      {{"--vector"}, "algoritmi: option '--vector' needs a value: " + vectorRule},
      {{"--method"}, "algoritmi: option '--method' needs a value: " + methods + " or CautareSecv"},
      {{"--speed"}, "algoritmi: option '--speed' needs a value: x8, x4, x2, x1, x1/2, x1/4 or x1/8"},
      {{"--no-music=yes"}, "algoritmi: option '--no-music' takes no value; give it alone, as --no-music"},
      {{"--full-screen=1"},
       "algoritmi: option '--full-screen' takes no value; give it alone, as --full-screen"},
      {{"--help=me"}, "algoritmi: option '--help' takes no value; give it alone, as --help"},
      {{"--export"}, "algoritmi: option '--export' needs a value: the GIF file to write"},
      {{"--method", "Bule", "--export", ""},
       "algoritmi: --export: no file given; give the GIF file to write"},
      {{"--export", "bule.gif"}, "algoritmi: --export: needs --method with a sorting method: " + sorting},
      {{"--method", "CautareBin", "--export", "c.gif"},
       "algoritmi: --export: 'CautareBin' asks for a value at its start; export a sorting method: " +
           sorting},
      {{"--exercise", "Afisare"},
       "algoritmi: --exercise: 'Afisare' has no exercise; the exercises are " + methods + " and CautareSecv"},
      {{"--exercise", "Despre"},
       "algoritmi: --exercise: 'Despre' has no exercise; the exercises are " + methods + " and CautareSecv"},
      {{"--exercise", "Bubble"},
       "algoritmi: --exercise: 'Bubble' has no exercise; the exercises are " + methods + " and CautareSecv"},
      {{"--exercise"}, "algoritmi: option '--exercise' needs a value: " + methods + " or CautareSecv"},
      {{"--method", "Bule", "--exercise", "Bule"},
       "algoritmi: --exercise: give either --method or --exercise, not both"},
      {{"--exercise", "Bule", "--method", "Bule"},
       "algoritmi: --method: give either --method or --exercise, not both"},
      {{"--exercise", "Bule", "--export", "b.gif"},
       "algoritmi: --export: writes a demonstration, not an exercise; give --method in place of --exercise"},
      {{"--method", "CautareSecv", "--export", "c.gif"},
       "algoritmi: --export: 'CautareSecv' asks for a value at its start; export a sorting method: " +
           sorting},
      {{"--vector", "5,abc,8"}, "algoritmi: --vector: 'abc' is not understood; give " + vectorRule},
      {{"--vector", "0"}, "algoritmi: --vector: '0' is not understood; give " + vectorRule},
      {{"--vector", "5,100"}, "algoritmi: --vector: '100' is not understood; give " + vectorRule},
      {{"--vector", "5;3"}, "algoritmi: --vector: '5;3' is not understood; give " + vectorRule},
      {{"--vector", "5&x=1"}, "algoritmi: --vector: 'x=1' is not understood; give " + vectorRule},
      {{"--vector", "1,2,3,4,5,6,7,8,9,10,11"},
       "algoritmi: --vector: '11' is one value too many; give " + vectorRule},
      {{"--vector", ""}, "algoritmi: --vector: no value given; give " + vectorRule},
      {{"--vector", " , "}, "algoritmi: --vector: no value given; give " + vectorRule},
      {{"--method", "Afisare"},
       "algoritmi: --method: 'Afisare' is no method; the methods are " + methods + " and CautareSecv"},
      {{"--method", "Bubble"},
       "algoritmi: --method: 'Bubble' is no method; the methods are " + methods + " and CautareSecv"},
      {{"--method", ""},
       "algoritmi: --method: '' is no method; the methods are " + methods + " and CautareSecv"},
      {{"--speed", "x3"},
       "algoritmi: --speed: 'x3' is no pace; the paces are x8, x4, x2, x1, x1/2, x1/4 and x1/8"},
      {{"--speed", "2"},
       "algoritmi: --speed: '2' is no pace; the paces are x8, x4, x2, x1, x1/2, x1/4 and x1/8"},
      {{"--speed", "x16"},
       "algoritmi: --speed: 'x16' is no pace; the paces are x8, x4, x2, x1, x1/2, x1/4 and x1/8"},
      {{"bule"}, "algoritmi: unexpected argument 'bule'; the program takes only options (" + options + ")"},
      {{"-"}, "algoritmi: unexpected argument '-'; the program takes only options (" + options + ")"},
      {{"--", "--help"},
       "algoritmi: unexpected argument '--help'; the program takes only options (" + options + ")"},
      // The first wrong one is named; what follows it is not read.
      {{"--speed", "x2", "--method", "Bule", "--vector", "7,x", "--bogus"},
       "algoritmi: --vector: 'x' is not understood; give " + vectorRule},
      {{"bule", "--bogus"},
       "algoritmi: unexpected argument 'bule'; the program takes only options (" + options + ")"},
      {{"--bogus", "--help"}, "algoritmi: unknown option '--bogus'; the options are " + options},
      // What cannot go on one line, or would take more than a line, is quoted on one, cut.
      {{"--method", "Bu\nle\x1b"},
       "algoritmi: --method: 'Bu?le?' is no method; the methods are " + methods + " and CautareSecv"},
      {{"--method", std::string(50, 'a')},
       "algoritmi: --method: '" + std::string(40, 'a') + "...' is no method; the methods are " + methods +
           " and CautareSecv"},
      {{"--method", std::string(39, 'a') + "ă"},
       "algoritmi: --method: '" + std::string(39, 'a') + "...' is no method; the methods are " + methods +
           " and CautareSecv"},
  };
  for (const Case& c : cases) {
    std::string name;
    // The brackets make an empty argument visible: "--vector" with an empty value is traced as
    // [--vector] [].
    for (const std::string& arg : c.args) name += "[" + arg + "] ";
    SCOPED_TRACE(name);
    const CommandLine line = Parse(c.args);
    EXPECT_EQ(line.exitCode, 2);
    EXPECT_EQ(line.out, "");
    // Compared first so that wrong wording shows up by itself; the check of the whole text then
    // fails also when a second line follows or the closing newline is absent.
    EXPECT_EQ(FirstLine(line.error), c.error);
    EXPECT_EQ(line.error, c.error + "\n") << "one line";
  }
}

// Asking for help or the version is a success, so the text goes to out and error stays empty.
// Options read before it don't matter: "--vector 3,1,2 -V --help" prints the version.
TEST(CommandLine, HelpAndVersionGoToStandardOutputWithExitCode0) {
  struct Case {
    Args args;
    std::string firstLine;
  } cases[] = {
      {{"--help"}, "Usage: algoritmi [OPTION]..."},
      {{"-h"}, "Usage: algoritmi [OPTION]..."},
      {{"--he"}, "Usage: algoritmi [OPTION]..."},
      {{"--version"}, std::string("algoritmi ") + ALGORITMI_VERSION},
      {{"-V"}, std::string("algoritmi ") + ALGORITMI_VERSION},
      // Read in order: what comes first decides.
      {{"--help", "--bogus"}, "Usage: algoritmi [OPTION]..."},
      {{"--vector", "3,1,2", "-V", "--help"}, std::string("algoritmi ") + ALGORITMI_VERSION},
  };
  for (const Case& c : cases) {
    // front() needs at least one argument, so a case with empty args can't be added to this table.
    SCOPED_TRACE(c.args.front());
    const CommandLine line = Parse(c.args);
    EXPECT_EQ(line.exitCode, 0);
    EXPECT_EQ(line.error, "");
    // Only the first line is held fixed, which leaves the rest of the help free to change.
    EXPECT_EQ(FirstLine(line.out), c.firstLine);
  }
  EXPECT_EQ(Parse({"--version"}).out, std::string("algoritmi ") + ALGORITMI_VERSION + "\n");
  // Every line of the help fits a terminal of 80 columns.
  const std::string help = Parse({"--help"}).out;
  // Each turn starts just past the last newline. The walk counts on the help ending in one: the
  // final step then sets start to help.size() and the loop ends.
  for (size_t start = 0, end; start < help.size(); start = end + 1) {
    end = help.find('\n', start);
    // The length excludes the newline and counts bytes, so a letter outside ASCII weighs more than
    // the one column it fills.
    EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
  }
}

}  // namespace
