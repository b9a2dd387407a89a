#pragma once
// The program's icon on its window: the same picture the desktop's launcher shows.

struct SDL_Window;

void SetWindowIcon(SDL_Window* window);
