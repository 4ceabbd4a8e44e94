/*
 * Builds error messages from a place and a problem; the form with expected and found words
 * delegates to the simpler one.
 */
#include "reader/error.h"

#include <utility>

namespace contentkit {
namespace {

std::string prefix(const Place& place) {
  if (place.line == 0) return place.file + ": ";
  return place.file + ':' + std::to_string(place.line) + ':' + std::to_string(place.column) + ": ";
}

}  // namespace

// The base is initialised before `place_`, so `prefix` reads the place before it is moved from.
Error::Error(Place place, std::string_view problem)
    : std::runtime_error(prefix(place).append(problem)), place_(std::move(place)) {}

Error::Error(Place place, std::string_view expected, std::string_view found)
    : Error(std::move(place), std::string("expected ").append(expected).append(", found ").append(found)) {}

std::string in_quotes(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

}  // namespace contentkit
