/*
 * Turns the words of a command line into one of four commands and an exit status. `add_commands`
 * ties the options to the fields of one `Arguments` object, CLI11 fills them in while parsing, and
 * `run_command` then reads them to pick and run the command. Helpers and commands report trouble
 * by throwing: CLI11's parse errors end as wrong usage, even when a command throws one after
 * parsing, and other exceptions end as a failure.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <optional>

#include "archive_builder/archive_tool.h"
#include "cli/show.h"
#include "platform/check.h"
#include "preview/picture.h"

namespace contentkit {
namespace {

constexpr int success = 0;
constexpr int failure = 1;
// CLI11 has many exit codes of its own; `run_command_line` folds all but its 0 into this one.
constexpr int wrong_usage = 2;

/// The arguments of all commands; each fills in its own.
struct Arguments {
  std::string root = "content";
  std::vector<std::string> paths;
  std::string path;
  // Empty unless --frame was given, which lets `render` tell "every frame" from frame 0.
  std::optional<double> frame;
  std::optional<std::string> text;
  // Kept apart from `archive_folder`, though both are set by an option called --out, so that the
  // default folder of `pack` cannot become the target of `render`.
  std::string picture;
  std::string function;
  std::optional<std::string> archive_name;
  std::string archive_folder = "dist";
};

// Faults go to `err` and the counts to `out`, so the summary is printed even when files are
// faulty. One fault is enough for a failure status.
int check(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  const CheckReport report = check_content(ContentRoot(arguments.root), arguments.paths);
  for (const std::string& fault : report.faults) err << fault << '\n';

  int sound = 0;
  for (std::size_t kind = 0; kind < content_kind_names.size(); ++kind) {
    const int count = report.sound_files[kind];
    // The width holds for the next value only, so it is set again for each count. A count of 1
    // ends the kind's name as it is, and 3 adds an "s".
    if (count > 0) out << std::setw(4) << count << ' ' << content_kind_names[kind] << (count == 1 ? "\n" : "s\n");
    sound += count;
  }
  out << std::setw(4) << sound << (sound == 1 ? " file" : " files") << " sound, " << report.faults.size()
      << " faulty\n";
  return report.faults.empty() ? success : failure;
}

int render(const Arguments& arguments, std::ostream& err) {
  AssetStore assets(ContentRoot(arguments.root));
  const SpriteIndex sprites = load_sprite_index(assets.root());
  const Picture picture = load_picture(assets, sprites, arguments.path, arguments.text);
  // Only the loaded file tells whether there are frames to write, so this usage check cannot be
  // made while parsing. It comes before any drawing, and its CLI11 error type yields the status
  // for wrong usage.
  if (picture.last_frame && !arguments.frame) {
    if (arguments.picture.ends_with(".png")) {
      throw CLI::ValidationError("--out", "add --frame for one picture, or name a folder for all frames");
    }
    render_frames(picture, arguments.picture, assets);
  } else {
    render(picture, arguments.frame.value_or(0), assets).write_png(arguments.picture);
  }
  // Read last, because both loading and drawing are handed the store. Missing assets are reported
  // but leave the status at success.
  for (const std::string& name : assets.missing()) err << name << ": missing, drawn as a stand-in\n";
  return success;
}

// Relies on `validate_build_call` having run during parsing: the function is a known one, and the
// name is present exactly when it takes one.
int pack(const Arguments& arguments, std::ostream& out) {
  ArchiveTool(arguments.root, arguments.archive_folder, out).call(arguments.function, arguments.archive_name);
  return success;
}

std::string build_function_names() {
  std::string names;
  for (const BuildFunction& function : build_functions) names.append(names.empty() ? "" : ", ").append(function.name);
  return names;
}

void validate_build_call(const Arguments& arguments) {
  const auto* function = std::ranges::find(build_functions, arguments.function, &BuildFunction::name);
  if (function == build_functions.end()) {
    throw CLI::ValidationError(arguments.function, "expected one of " + build_function_names());
  }
  // The comparison catches both mistakes: a function that needs a name without one, and a name
  // given to a function that takes none.
  if (function->takes_archive_name != arguments.archive_name.has_value()) {
    throw CLI::ValidationError(arguments.function, function->takes_archive_name ? "NAME is required" : "takes no NAME");
  }
}

// Each command gets its own --root, written after the command's word, but all of them fill the
// same field. The app owns the returned command.
CLI::App* add_command(CLI::App& app, Arguments& arguments, const std::string& name, const std::string& purpose,
                      const std::string& example) {
  CLI::App* command = app.add_subcommand(name, purpose);
  command->footer("Example:\n  contentkit " + name + ' ' + example);
  command->add_option("--root", arguments.root, "The content root")->type_name("DIR")->capture_default_str();
  return command;
}

double parse_frame(std::string_view text) {
  double frame = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), frame);
  // "8.5" passes. "8x" stops before the end, "-1" is below 0, and "inf" is a number to
  // `from_chars`, so it takes the finite test to refuse it.
  if (error != std::errc() || end != text.end() || !std::isfinite(frame) || frame < 0) {
    throw CLI::ValidationError("--frame", "expected a finite number from 0, found " + in_quotes(text));
  }
  return frame;
}

void add_path_and_frame(CLI::App& command, Arguments& arguments, const std::string& without_frame) {
  // Taking the option as text puts it under the rules of `parse_frame` instead of CLI11's own
  // conversion. The reference is used during parsing, so `arguments` must live until then.
  const auto set_frame = [&arguments](const std::string& text) { arguments.frame = parse_frame(text); };
  command.add_option("PATH", arguments.path, "A content path, such as cutscenes/action_build")->required();
  command.add_option_function<std::string>("--frame", set_frame, "Frames of playback, whole or not; " + without_frame)
      ->type_name("F");
}

void add_commands(CLI::App& app, Arguments& arguments) {
  CLI::App* command = add_command(app, arguments, "check", "Load content files and report every faulty one",
                                  "cutscenes/action_build backgrounds/worldmap");
  command->add_option("PATH", arguments.paths, "Content paths; all files if none is given");

  command = add_command(app, arguments, "show", "Print what an engine gets from a content file, as JSON",
                        "cutscenes/action_teleport_start --frame 10");
  add_path_and_frame(*command, arguments, "0 if not given");

  command = add_command(app, arguments, "render", "Draw a content file to a PNG",
                        "cutscenes/action_fortify --frame 8 --out fortify.png");
  add_path_and_frame(*command, arguments, "every frame if not given");
  command->add_option("--out", arguments.picture, "The PNG file; for a cutscene without --frame, a folder")
      ->type_name("FILE")
      ->required();
  command->add_option_function<std::string>(
      "--text", [&arguments](const std::string& text) { arguments.text = text; },
      "The line to draw for infos/emoticons");

  command = add_command(app, arguments, "pack", "Pack the content tree into archives", "BuildArchiveSE game.arc");
  command->add_option("FUNCTION", arguments.function, "One of " + build_function_names())->required();
  command->add_option("NAME", arguments.archive_name, "The main archive's file name; BuildLocalization takes none");
  command->add_option("--out", arguments.archive_folder, "The folder for the archives, created if missing")
      ->type_name("DIR")
      ->capture_default_str();
  // Runs inside `app.parse` once the options are stored, so a bad combination is reported like any
  // other usage error.
  command->callback([&arguments] { validate_build_call(arguments); });
}

// `show` is what remains after the other three, so a new command without its own branch here would
// run as `show`.
int run_command(const CLI::App& app, const Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (app.got_subcommand("check")) return check(arguments, out, err);
  if (app.got_subcommand("render")) return render(arguments, err);
  if (app.got_subcommand("pack")) return pack(arguments, out);
  show(ContentRoot(arguments.root), arguments.path, arguments.frame.value_or(0), out);
  return success;
}

}  // namespace

int run_command_line(std::vector<std::string> words, std::ostream& out, std::ostream& err) {
  CLI::App app("Checks, shows, draws and packs the game's content.", "contentkit");
  app.footer("Example:\n  contentkit show --help");
  app.require_subcommand(0, 1);  // Asking for one here would report a mistyped command as a missing one.
  Arguments arguments;
  add_commands(app, arguments);

  try {
    std::ranges::reverse(words);  // CLI11 takes them from the back.
    app.parse(words);
    // Tested after parsing, so a request for help or an unknown word has already been dealt with
    // there.
    if (app.get_subcommands().empty()) throw CLI::RequiredError("A command (check, show, render or pack)");
    const int status = run_command(app, arguments, out, err);
    // Buffered output may fail only when it is flushed, for example on a full disk; without this
    // test, cut-off output would end in success.
    if (!out.flush()) throw std::runtime_error("cannot write to the standard output");
    return status;
  } catch (const CLI::ParseError& usage) {
    // A request for help arrives here as an exception too; `exit` prints it and returns 0. This
    // handler must stay ahead of the next one, whose type is a base of `ParseError`.
    return app.exit(usage, out, err) == 0 ? success : wrong_usage;
  } catch (const std::exception& problem) {
    err << problem.what() << '\n';
    return failure;
  }
}

}  // namespace contentkit
