#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/content_root.h"
#include "reader/document.h"
#include "reader/types.h"

namespace contentkit {

/// A widget at rest. Its box is in screen fractions, not relative to its parent.
struct Widget {
  std::string Name;
  std::optional<std::size_t> Parent;  ///< An index into the layout's widgets.
  Vec2 Pos;                           ///< The centre.
  Vec2 Size;                          ///< Positive.
};

/// The widgets of a ".ui" file in drawing order. Their parents form no cycle.
struct InterfaceLayout {
  std::string file;  ///< For messages.
  std::vector<Widget> Widgets;
};

/// Throws a located `Error`, also for a repeated name, an unknown parent and a cycle of parents.
InterfaceLayout read_interface_layout(const Document& document);

/// The layout that a `UIFile` names, or nothing if the tree lacks it. Throws `Error`.
std::optional<InterfaceLayout> load_interface_layout(const ContentRoot& root, std::string_view ui_file);

/// The index of the widget with exactly this name.
std::optional<std::size_t> find_widget(const InterfaceLayout& layout, std::string_view name);

}  // namespace contentkit
