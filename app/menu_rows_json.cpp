#include "app/menu_rows_json.h"

#include "app/menu_item.h"
#include "app/menu_table.h"
#include "platform/ports/lesson_view_json.h"

std::string ShownMenuJson(const MenuSession& session) {
  const MenuRows& rows = session.shownRows;
  if (!session.readsKeys || rows.at == nullptr || rows.count < 1) return "null";
  std::string out = "{\"current\":" + std::to_string(session.currentItem) + ",\"items\":[";
  for (int item = 1; item <= rows.count; ++item) {
    const MenuItem& row = rows.at(item);
    if (item > 1) out += ',';
    out += "{\"label\":" + JsonText(MenuText(row.label)) +
           ",\"description\":" + JsonText(MenuText(row.description)) + '}';
  }
  out += "]}";
  return out;
}
