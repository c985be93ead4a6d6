// Prints the whole catalogue as one JSON object, so that its content can be
// reviewed and checked outside the program.

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"

namespace {

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", c);
          out += code;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

std::string hexColor(const catalogue::Rgb& rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return text;
}

}  // namespace

int main() {
  using namespace catalogue;
  std::string out = "{\"types\": [";
  for (const ElementType& t : elementTypes()) {
    if (t.number > 1) out += ", ";
    out += "{\"number\": " + std::to_string(t.number) + ", \"name\": " + quoted(t.name) +
           ", \"color\": " + quoted(hexColor(t.color)) + "}";
  }
  out += "],\n\"grades\": [";
  for (int a = 1; a <= kTypeCount; ++a) {
    out += a > 1 ? ",\n  [" : "\n  [";
    for (int d = 1; d <= kTypeCount; ++d) {
      if (d > 1) out += ", ";
      out += quoted(gradeName(grade(a, d)));
    }
    out += "]";
  }
  out += "],\n\"entries\": [";
  bool first = true;
  for (const CatalogueEntry& e : Catalogue::entries()) {
    out += first ? "\n  {" : ",\n  {";
    first = false;
    out += "\"number\": " + std::to_string(e.number);
    out += ", \"name\": " + quoted(e.name);
    out += ", \"kind\": " + quoted(e.kind);
    out += ", \"height\": " + quoted(e.height);
    out += ", \"weight\": " + quoted(e.weight);
    out += ", \"description\": " + quoted(e.description);
    out += ", \"type\": " + quoted(e.type);
    out += ", \"attacks\": [";
    for (std::size_t i = 0; i < e.attacks.size(); ++i) out += (i ? ", " : "") + quoted(e.attacks[i]);
    out += "], \"evolution\": " + quoted(e.evolution);
    out += ", \"picture\": " + quoted(e.picture()) + "}";
  }
  out += "\n]}\n";
  std::cout << out;
  return std::cout.good() ? 0 : 1;
}
