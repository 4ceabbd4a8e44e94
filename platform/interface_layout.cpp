/*
 * Reads the widgets of a layout and turns the parent names into indexes into the widget list. This
 * takes two passes, since a name can be resolved only once the whole list is there. In a layout
 * that was read without a fault, following `Parent` from any widget comes to an end.
 */
#include "platform/interface_layout.h"

#include <algorithm>

#include "reader/record_reader.h"

namespace contentkit {
namespace {

/// `parents` holds the `Parent` value of each widget. A parent may be listed after its child.
void link_parents(InterfaceLayout& layout, const std::vector<Value>& parents) {
  for (std::size_t widget = 0; widget < parents.size(); ++widget) {
    const Value name = parents[widget];
    // An empty name marks a widget without a parent, whose `Parent` stays unset.
    if (name.string().empty()) continue;
    const auto parent = find_widget(layout, name.string());
    if (!parent) name.fail("the name of a widget of this layout");

    // The links made so far form no cycle, so this walk ends.
    for (auto ancestor = parent; ancestor; ancestor = layout.Widgets[*ancestor].Parent) {
      // The walk starts at the parent itself, so a widget that names itself is caught at once. If
      // A is already under B and B now names A, the walk goes from A to B and fails there.
      if (*ancestor == widget) name.fail("a parent that does not close a cycle");
    }
    layout.Widgets[widget].Parent = parent;
  }
}

}  // namespace

InterfaceLayout read_interface_layout(const Document& document) {
  SeenNames names;
  std::vector<Value> parents;
  const auto read_widget = [&](RecordReader& record) {
    Widget widget;
    widget.Name = record.unique_string("Name", names);
    // Read only to make it the record's last value, which is kept whole so that `link_parents` can
    // still report a fault at its place.
    record.string("Parent");
    parents.push_back(record.last());
    widget.Pos = record.vec2("Pos");
    widget.Size = record.positive_vec2("Size");
    return widget;
  };
  InterfaceLayout layout = RecordReader::read_globals(document, [&](RecordReader& globals) {
    return InterfaceLayout{.file = document.file(), .Widgets = globals.list("Widgets", read_widget)};
  });
  link_parents(layout, parents);
  return layout;
}

std::optional<InterfaceLayout> load_interface_layout(const ContentRoot& root, std::string_view ui_file) {
  const auto file = root.find_asset(ui_file);
  if (!file) return std::nullopt;
  return read_interface_layout(Document(file->string(), read_file(*file)));
}

std::optional<std::size_t> find_widget(const InterfaceLayout& layout, std::string_view name) {
  // Names are unique in a layout that was read from a document, so the first match is the only
  // one.
  const auto widget = std::ranges::find(layout.Widgets, name, &Widget::Name);
  if (widget == layout.Widgets.end()) return std::nullopt;
  return widget - layout.Widgets.begin();
}

}  // namespace contentkit
