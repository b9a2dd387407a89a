#pragma once
// The lesson in the page: the view goes to the page's panel beside the canvas as one JSON
// object (page/panel.js shows it with its own HTML) when the program shows what it does: as
// a pause of a shown animation begins, as it waits for a key, with the canvas, and with the
// title and the badge (a freeze where a move begins may draw nothing). A run caught up
// unseen to a move tells the lesson of every move on the way; only the last of them is ever
// put.

#include "platform/ports/lesson_view.h"

LessonDisplay& WebLessonDisplay();

// Hands the page the lesson's view when it changed since the last frame.
void ShowWebLessonIfChanged();
