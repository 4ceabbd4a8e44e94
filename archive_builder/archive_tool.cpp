/*
 * Runs a builder script in a Lua state whose globals are cut down to a few library functions and
 * the ones defined here. The constructor stores a pointer to the workplace in the state, sets up
 * the globals and runs the script once, which leaves its functions ready for `call` to find by
 * name. Searches hand the script listing objects, and archive objects gather names until
 * `SaveArchive` resolves the output path and writes them. Failures travel as Lua errors up to the
 * protected call, and `check` turns them back into C++ exceptions.
 */
#include "archive_builder/archive_tool.h"

#include <lua.hpp>

#include <initializer_list>
#include <new>
#include <set>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <utility>

#include "archive_builder/archive.h"
#include "archive_builder/directory_listing.h"
#include "archive_builder/files.h"
#include "archive_builder/output_folder.h"

namespace contentkit {
namespace {

namespace fs = std::filesystem;

/// What the script's calls work on.
struct Workplace {
  fs::path root;
  OutputFolder output;
  std::ostream& log;
  std::set<fs::path> saved;  ///< By the current call.
};

// Lua reserves room for one pointer in front of each state. It is returned by reference so that
// the constructor can fill it, which must happen before the script runs.
Workplace*& workplace(lua_State* lua) { return *static_cast<Workplace**>(lua_getextraspace(lua)); }

/// Turns an exception into a Lua error. Lua's C++ build raises its own errors as exceptions of a private type, which
/// run destructors and pass through here.
template <lua_CFunction Function>
int guarded(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& failure) {
    lua_pushstring(lua, failure.what());
  }
  return lua_error(lua);
}

template <class T>
constexpr const char* class_name = std::is_same_v<T, Archive> ? "Archive" : "DirectoryListing";

/// Hands an object to Lua, which destroys it when it collects it.
template <class T>
int push_object(lua_State* lua, T object) {
  // The metatable is set only after the object is built, so the collector cannot call `__gc` on
  // raw memory.
  new (lua_newuserdatauv(lua, sizeof(T), 0)) T(std::move(object));
  luaL_setmetatable(lua, class_name<T>);
  return 1;
}

template <class T>
T& self(lua_State* lua) {
  return *static_cast<T*>(luaL_checkudata(lua, 1, class_name<T>));
}

const ListingEntry& entry(lua_State* lua) {
  // Indices start at 0, so a listing of three takes 0 to 2. A negative index becomes a huge one in
  // the cast, and `at` throws for both kinds of overrun, which `guarded` reports to Lua.
  return self<DirectoryListing>(lua).at(static_cast<std::size_t>(luaL_checkinteger(lua, 2)));
}

int SearchDir(lua_State* lua) { return push_object(lua, search_dir(workplace(lua)->root, luaL_checkstring(lua, 1))); }

int GetFileC(lua_State* lua) {
  lua_pushinteger(lua, std::ssize(self<DirectoryListing>(lua)));
  return 1;
}

int GetFileName(lua_State* lua) {
  lua_pushstring(lua, entry(lua).name.c_str());
  return 1;
}

int GetExtension(lua_State* lua) {
  lua_pushstring(lua, entry(lua).extension.c_str());
  return 1;
}

int IsDirectory(lua_State* lua) {
  lua_pushboolean(lua, entry(lua).is_directory ? 1 : 0);
  return 1;
}

int CreateArchive(lua_State* lua) { return push_object(lua, Archive(workplace(lua)->root)); }

/// The second argument selects nothing: the ZIP writer decides how a file is stored.
int AddFileEx(lua_State* lua) {
  self<Archive>(lua).add_file(luaL_checkstring(lua, 2));
  return 0;
}

int SaveArchive(lua_State* lua) {
  Workplace& place = *workplace(lua);
  const fs::path target = place.output.file_for(luaL_checkstring(lua, 2));
  // The set holds resolved paths, so "a.zip" and "./a.zip" count as the same archive, and the
  // second save cannot overwrite the first.
  if (!place.saved.insert(target).second) throw PackError(target, "two archives of this build have the same name");

  std::error_code failure;
  fs::create_directories(target.parent_path(), failure);
  if (failure) throw PackError(target.parent_path(), "cannot create the folder: " + failure.message());
  self<Archive>(lua).save(target);
  return 0;
}

int print(lua_State* lua) {
  workplace(lua)->log << luaL_checkstring(lua, 1) << '\n';
  return 0;
}

void set_functions(lua_State* lua, std::initializer_list<luaL_Reg> functions) {
  for (const auto& [name, function] : functions) {
    lua_pushcfunction(lua, function);
    lua_setfield(lua, -2, name);
  }
}

template <class T>
void define_class(lua_State* lua, std::initializer_list<luaL_Reg> methods) {
  const auto destroy = [](lua_State* state) {
    std::destroy_at(&self<T>(state));
    return 0;
  };
  luaL_newmetatable(lua, class_name<T>);
  set_functions(lua, {{"__gc", destroy}});
  // The methods get a table of their own. A lookup on an object therefore finds them but not
  // `__gc`, and an extra call of that would destroy the object twice.
  lua_newtable(lua);
  set_functions(lua, methods);
  lua_setfield(lua, -2, "__index");
  lua_pop(lua, 1);
}

/// Opens a standard library, removes all but the `kept` functions from it, and leaves it on the stack.
void open_only(lua_State* lua, const char* name, lua_CFunction open, const std::set<std::string_view>& kept) {
  luaL_requiref(lua, name, open, 1);
  for (lua_pushnil(lua); lua_next(lua, -2) != 0;) {
    // Only the value is popped, because `lua_next` needs the key to go on. Lua allows an existing
    // field to be cleared during a traversal, though not a new one to be added.
    lua_pop(lua, 1);
    if (const char* key = lua_tostring(lua, -1); !kept.contains(key)) {
      lua_pushnil(lua);
      lua_setfield(lua, -3, key);
    }
  }
}

int set_up_globals(lua_State* lua) {
  // This has to come first. The base library's table is the table of globals itself, so trimming
  // it later would also remove `string`, `print` and the two entry points. It stays on top of the
  // stack, where `set_functions` expects its table.
  open_only(lua, LUA_GNAME, luaopen_base, {"ipairs"});
  set_functions(
      lua, {{"print", guarded<print>}, {"SearchDir", guarded<SearchDir>}, {"CreateArchive", guarded<CreateArchive>}});
  open_only(lua, LUA_STRLIBNAME, luaopen_string, {"find", "lower"});
  define_class<Archive>(lua, {{"AddFileEx", guarded<AddFileEx>}, {"SaveArchive", guarded<SaveArchive>}});
  define_class<DirectoryListing>(lua, {{"GetFileC", guarded<GetFileC>},
                                       {"GetFileName", guarded<GetFileName>},
                                       {"GetExtension", guarded<GetExtension>},
                                       {"IsDirectory", guarded<IsDirectory>}});
  return 0;
}

void check(lua_State* lua, int status) {
  if (status == LUA_OK) return;
  const std::string message = lua_isstring(lua, -1) != 0 ? lua_tostring(lua, -1) : "the script failed";
  lua_settop(lua, 0);
  throw std::runtime_error(message);
}

}  // namespace

struct ArchiveTool::State {
  Workplace workplace;
  std::unique_ptr<lua_State, decltype(&lua_close)> lua{luaL_newstate(), lua_close};
};

ArchiveTool::ArchiveTool(const fs::path& root, const fs::path& out, std::ostream& log, std::string_view script)
    : state_(new State{.workplace = {.root = root, .output = OutputFolder(out, root), .log = log, .saved = {}}}) {
  lua_State* const lua = state_->lua.get();
  if (!lua) throw std::bad_alloc();
  workplace(lua) = &state_->workplace;

  // Set-up runs in a protected call because a Lua error outside one, such as running out of
  // memory, aborts the process.
  lua_pushcfunction(lua, guarded<set_up_globals>);
  check(lua, lua_pcall(lua, 0, 0, 0));
  check(lua, luaL_loadbufferx(lua, script.data(), script.size(), "=builder", "t"));
  check(lua, lua_pcall(lua, 0, 0, 0));
}

ArchiveTool::~ArchiveTool() = default;

void ArchiveTool::call(const std::string& function, const std::optional<std::string>& archive_name) {
  if (archive_name) state_->workplace.output.file_for(*archive_name);
  // Names are unique within one call only, so a later call may replace the archives of an earlier
  // one.
  state_->workplace.saved.clear();

  lua_State* const lua = state_->lua.get();
  // An unknown function pushes nil here. Calling nil is a Lua error, so it ends up as an exception
  // from `check`.
  lua_getglobal(lua, function.c_str());
  if (archive_name) lua_pushstring(lua, archive_name->c_str());
  check(lua, lua_pcall(lua, archive_name ? 1 : 0, 0, 0));
}

}  // namespace contentkit
