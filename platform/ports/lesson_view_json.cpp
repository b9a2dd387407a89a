/*
 * Builds JSON text by appending to one growing string, with no tree in between. Every text goes
 * through AppendString, which quotes and escapes it, and every member of the lesson object starts
 * with AppendKey, which also sets the comma before it. The lesson's keys are written in a fixed
 * order, empty texts and lists included.
 */
#include "platform/ports/lesson_view_json.h"

#include <cstdio>
#include <string_view>

#include "platform/keys/key_guide.h"

namespace {

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    // Where plain char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters in the test below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;  // UTF-8 sequences pass as they are
    }
  }
  out += '"';
}

// A length above 1 means something follows the opening brace, so a comma is due. This holds only
// while `out` starts with the object's own brace: a nested object or a prefix would get a stray
// comma.
void AppendKey(std::string& out, std::string_view key) {
  if (out.size() > 1) out += ',';
  AppendString(out, key);
  out += ':';
}

void AppendField(std::string& out, std::string_view key, std::string_view text) {
  AppendKey(out, key);
  AppendString(out, text);
}

void AppendField(std::string& out, std::string_view key, int value) {
  AppendKey(out, key);
  out += std::to_string(value);
}

// A bare string literal passed as the value would land here and print true, as a pointer converts
// to bool ahead of string_view; pass texts as std::string or string_view.
void AppendField(std::string& out, std::string_view key, bool value) {
  AppendKey(out, key);
  out += value ? "true" : "false";
}

void AppendTexts(std::string& out, std::string_view key, const std::vector<std::string>& texts) {
  AppendKey(out, key);
  out += '[';
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) out += ',';
    AppendString(out, texts[i]);
  }
  out += ']';
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out;
  AppendString(out, text);
  return out;
}

std::string KeyGuideJson() {
  std::string out = "[";
  for (const KeyGuideEntry& e : KeyGuide()) {
    if (out.size() > 1) out += ',';
    out += '[';
    AppendString(out, e.keys);
    out += ',';
    AppendString(out, e.where);
    out += ',';
    AppendString(out, e.what);
    out += ']';
  }
  out += ']';
  return out;
}

std::string LessonViewJson(const LessonView& view) {
  std::string out = "{";
  AppendField(out, "active", view.active);
  AppendField(out, "preview", view.preview);
  AppendField(out, "title", view.title);
  AppendTexts(out, "listing", view.listing);
  AppendField(out, "runningLine", view.runningLine);
  AppendField(out, "runningLast", view.runningLast);
  AppendTexts(out, "pseudocode", view.pseudocode);
  AppendField(out, "pseudocodeLine", view.pseudocodeLine);
  AppendField(out, "pseudocodeLast", view.pseudocodeLast);
  AppendKey(out, "variables");
  out += '[';
  // Pairs go out as arrays, such as ["i",3], which keeps the order of the variables.
  for (size_t i = 0; i < view.variables.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    AppendString(out, view.variables[i].first);
    out += ',' + std::to_string(view.variables[i].second) + ']';
  }
  out += ']';
  AppendKey(out, "values");
  out += '[';
  for (size_t i = 0; i < view.values.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(view.values[i]);
  }
  out += ']';
  AppendField(out, "first", view.first);
  AppendField(out, "second", view.second);
  AppendField(out, "markedFirst", view.markedFirst);
  AppendField(out, "markedLast", view.markedLast);
  AppendField(out, "markedMeaning", view.markedMeaning);
  AppendField(out, "counts", view.counts);
  AppendField(out, "replayStep", view.replayStep);
  AppendField(out, "sentence", view.sentence);
  AppendField(out, "finished", view.finished);
  AppendTexts(out, "cost", view.cost);
  AppendTexts(out, "comparison", view.comparison);
  out += '}';
  return out;
}
