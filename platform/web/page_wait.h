#pragma once
// The program's one way of giving the thread to the browser: it comes back after `ms`
// milliseconds (none when negative), or when the page delivers an event with `untilEvent`
// (page/page.js calls Module.wakeProgram), whichever comes first. Nothing runs in between,
// so a program that waits costs nothing.
void WaitInPage(double ms, bool untilEvent);
