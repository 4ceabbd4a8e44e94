/*
 * Runs a chunk in a real Lua state and compares the outcome with the reader's document. The
 * returned value is checked first, then the globals, depth first, with the current Lua value on
 * top of the stack. The innermost mismatch becomes a message with its place.
 */
#include "tests/support/real_lua.h"

#include <lua.hpp>

#include <cmath>
#include <memory>
#include <optional>

namespace contentkit {
namespace {

bool is_same_number(lua_State* lua, double number) {
  lua_pushnumber(lua, number);
  const bool is_equal = lua_rawequal(lua, -1, -2) != 0;  // Exact, also between a whole number and a real.
  lua_pop(lua, 1);
  // Lua treats 0.0 and -0.0 as equal, so the sign needs a check of its own.
  return is_equal && std::signbit(lua_tonumber(lua, -1)) == std::signbit(number);
}

std::size_t count_entries(lua_State* lua) {
  std::size_t count = 0;
  // `lua_next` needs the previous key on top, so only the value is popped; at the end it removes
  // the key itself.
  for (lua_pushnil(lua); lua_next(lua, -2) != 0; lua_pop(lua, 1)) ++count;
  return count;
}

/// Compares a value with the top of the stack, and returns the innermost value that differs.
std::optional<Value> first_difference(lua_State* lua, Value value) {
  const auto unless = [&](bool is_same) { return is_same ? std::nullopt : std::optional(value); };
  lua_checkstack(lua, 3);
  if (value.type() == ValueType::Number) return unless(is_same_number(lua, value.number()));
  if (value.type() == ValueType::String) {
    return unless(lua_type(lua, -1) == LUA_TSTRING && value.string() == lua_tostring(lua, -1));
  }
  // With equal counts, looking up the reader's entries is enough: an extra one in Lua already
  // shows here.
  if (!lua_istable(lua, -1) || count_entries(lua) != value.size()) return value;

  lua_Integer position = 0;
  for (const Value entry : value) {
    if (value.type() == ValueType::List) {
      lua_geti(lua, -1, ++position);
    } else {
      lua_getfield(lua, -1, std::string(entry.key()).c_str());
    }
    if (const auto difference = first_difference(lua, entry)) return difference;
    lua_pop(lua, 1);
  }
  return std::nullopt;
}

}  // namespace

std::string difference_from_lua(const Document& document, std::string_view chunk) {
  // No standard libraries are opened, so the global table holds only what the chunk defines and
  // its size can be compared.
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* const lua = state.get();
  if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), "=chunk") != LUA_OK || lua_pcall(lua, 0, 1, 0) != LUA_OK) {
    return std::string("Lua fails: ") + lua_tostring(lua, -1);
  }

  if (const auto returned = document.returned()) {
    lua_getglobal(lua, std::string(*returned).c_str());
  } else {
    lua_pushnil(lua);
  }
  // For tables this compares identity, not contents.
  if (lua_rawequal(lua, -1, -2) == 0) return "Lua returns something else";

  lua_pushglobaltable(lua);
  const auto difference = first_difference(lua, document.globals());
  return difference ? Error(difference->place(), "Lua reads something else").what() : "";
}

}  // namespace contentkit
