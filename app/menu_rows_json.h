#pragma once
// The menu level that waits for its key, as the page offers it on a touch screen: its rows'
// labels and descriptions as the screen shows them, and the highlighted one.

#include <string>

#include "app/menu_session.h"

// {"current":4,"items":[{"label":"Introducere","description":"Introducere elemente in
// vector"},...]} while a level of `session` reads its keys; null otherwise.
std::string ShownMenuJson(const MenuSession& session);
