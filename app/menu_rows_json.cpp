/*
 * Writes the menu level that `session` holds as JSON text, row by row in the page's order, with
 * each text cut as the page cuts it.
 */
#include "app/menu_rows_json.h"

#include "app/menu_item.h"
#include "platform/ports/lesson_view_json.h"

std::string ShownMenuJson(const MenuSession& session) {
  const MenuPage* page = session.page;
  // A page with no rows gives null too.
  if (!session.readsKeys || page == nullptr || page->ItemCount() < 1) return "null";
  std::string out = "{\"current\":" + std::to_string(session.currentItem) + ",\"items\":[";
  for (int item = 1; item <= page->ItemCount(); ++item) {
    const MenuItem& row = page->ItemAt(item);
    if (item > 1) out += ',';
    out += "{\"label\":" + JsonString(page->Text(row.label)) +
           ",\"description\":" + JsonString(page->Text(row.description)) + '}';
  }
  out += "]}";
  return out;
}
