/*
 * Reads an XML document into a tree of elements and searches that tree, strictly enough for tests
 * to rely on a rejection. ParseXml runs a recursive descent parser whose methods share one
 * position in the text and move it forward as they accept input. A method that fails notes the
 * reason and returns false, and Document joins it with the byte reached into the caller's error.
 * The tree is filled along the way, so after a failure it holds whatever was read until then.
 * Searches return pointers into the tree, which must outlive them unchanged.
 */
#include "tools/XmlTree.h"

#include <cstdlib>

#include "util/Text.h"

namespace toolstest {
namespace {

class XmlParser {
 public:
  explicit XmlParser(const std::string& doc) : doc(doc) {}

  bool Document(XmlElement& root, std::string& error) {
    // The round trip through UTF-16 does not give malformed bytes back as they were, so a
    // difference means the text is not UTF-8.
    if (util::ToUtf8(util::FromUtf8(doc)) != doc) return Fail("not valid UTF-8", error);
    // The byte is taken as unsigned: where char is signed, the bytes of Japanese text would be
    // negative and count as control characters.
    for (unsigned char c : doc) {
      if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
        return Fail("a control character", error);
      }
    }
    if (doc.compare(0, 5, "<?xml") == 0) {
      std::size_t end = doc.find("?>");
      if (end == std::string::npos) return Fail("an unfinished declaration", error);
      pos = end + 2;
    }
    SkipMisc();
    if (!Element(root)) return Fail(problem, error);
    SkipMisc();
    if (pos != doc.size()) return Fail("content after the root element", error);
    return true;
  }

 private:
  // For the checks on the whole text the position is still 0, whatever byte is at fault.
  bool Fail(const std::string& what, std::string& error) {
    error = what + " at byte " + std::to_string(pos);
    return false;
  }
  // Returns false so that a caller can note the reason and give up in one statement.
  bool Problem(const std::string& what) {
    problem = what;
    return false;
  }
  // Comparing at the very end of the text is allowed and gives no match, so callers need no check
  // of their own.
  bool At(const char* s) const {
    return doc.compare(pos, std::char_traits<char>::length(s), s) == 0;
  }
  void SkipBlanks() {
    while (pos < doc.size() &&
           (doc[pos] == ' ' || doc[pos] == '\t' || doc[pos] == '\n' || doc[pos] == '\r')) {
      ++pos;
    }
  }
  void SkipMisc() {
    while (true) {
      SkipBlanks();
      if (!At("<!--")) return;
      std::size_t end = doc.find("-->", pos + 4);
      pos = end == std::string::npos ? doc.size() : end + 3;
    }
  }
  static bool NameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
  }
  static bool NameChar(char c) {
    return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  }
  bool Name(std::string& name) {
    if (pos >= doc.size() || !NameStart(doc[pos])) return Problem("a name expected");
    std::size_t start = pos;
    while (pos < doc.size() && NameChar(doc[pos])) ++pos;
    name = doc.substr(start, pos - start);
    return true;
  }
  /// Decodes text up to (not including) a stop character; '<' is never allowed inside.
  bool CharData(char stop, std::string& out) {
    // Reaching the end of the text also counts as success; the callers test for it, as only they
    // know what is then unfinished.
    while (pos < doc.size() && doc[pos] != stop) {
      char c = doc[pos];
      // Concerns attribute values only: for element text "<" is the stop character and ends the
      // loop first.
      if (c == '<') return Problem("'<' inside a value");
      if (c != '&') {
        out += c;
        ++pos;
        continue;
      }
      std::size_t semi = doc.find(';', pos);
      if (semi == std::string::npos) return Problem("an unfinished entity");
      std::string entity = doc.substr(pos + 1, semi - pos - 1);
      pos = semi + 1;
      if (entity == "amp")
        out += '&';
      else if (entity == "lt")
        out += '<';
      else if (entity == "gt")
        out += '>';
      else if (entity == "quot")
        out += '"';
      else if (entity == "apos")
        out += '\'';
      else if (entity.size() > 1 && entity[0] == '#') {
        bool hex = entity[1] == 'x';
        char* end = nullptr;
        long code = std::strtol(entity.c_str() + (hex ? 2 : 1), &end, hex ? 16 : 10);
        // A stray character leaves end short of the terminator, and a reference without digits
        // gives 0; both are refused.
        if (*end != '\0' || code <= 0 || code > 0x10FFFF)
          return Problem("a bad character reference");
        std::u16string unit;
        // Codes above 0xFFFF need two UTF-16 units. For 0x1F600 the rest is 0xF600: its upper bits
        // 0x3D give 0xD83D, its lower ten bits 0x200 give 0xDE00.
        if (code >= 0x10000) {
          unit += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
          unit += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
          unit += static_cast<char16_t>(code);
        }
        out += util::ToUtf8(unit);
      } else {
        return Problem("an unknown entity &" + entity + ";");
      }
    }
    return true;
  }
  // Reads one element from its "<" to the end of its end tag, calling itself for each child.
  bool Element(XmlElement& element) {
    if (pos >= doc.size() || doc[pos] != '<') return Problem("'<' expected");
    ++pos;
    if (!Name(element.name)) return false;
    while (true) {
      std::size_t before = pos;
      SkipBlanks();
      if (At("/>")) {
        pos += 2;
        return true;
      }
      if (At(">")) {
        ++pos;
        break;
      }
      // No blank was skipped, as in a="1"b="2", which XML does not allow.
      if (pos == before) return Problem("a blank expected before an attribute");
      std::string attribute;
      if (!Name(attribute)) return false;
      if (element.Attribute(attribute) != nullptr)
        return Problem("attribute " + attribute + " twice");
      SkipBlanks();
      if (!At("=")) return Problem("'=' expected");
      ++pos;
      SkipBlanks();
      if (pos >= doc.size() || (doc[pos] != '"' && doc[pos] != '\'')) {
        return Problem("a quoted value expected");
      }
      // Remembering which quote opened the value lets the other kind stand inside it.
      char quote = doc[pos++];
      std::string value;
      if (!CharData(quote, value)) return false;
      if (pos >= doc.size()) return Problem("an unfinished value");
      ++pos;
      element.attributes.emplace_back(attribute, value);
    }
    while (true) {
      if (pos >= doc.size()) return Problem("</" + element.name + "> missing");
      if (At("<!--")) {
        std::size_t end = doc.find("-->", pos + 4);
        if (end == std::string::npos) return Problem("an unfinished comment");
        pos = end + 3;
      } else if (At("</")) {
        pos += 2;
        std::string name;
        if (!Name(name)) return false;
        if (name != element.name) return Problem("</" + name + "> closes <" + element.name + ">");
        SkipBlanks();
        if (!At(">")) return Problem("'>' expected");
        ++pos;
        return true;
      } else if (At("<")) {
        // The child is added first and filled in place. The reference stays valid because the call
        // adds only to the child's own list, not to this one.
        element.children.emplace_back();
        if (!Element(element.children.back())) return false;
      } else {
        std::string text;
        if (!CharData('<', text)) return false;
        // Pieces of text around children are joined, so "a", a child, then "c" gives "ac".
        element.text += text;
      }
    }
  }

  const std::string& doc;
  std::size_t pos = 0;
  std::string problem;
};

// Goes depth first, a parent before its children, so matches come in document order and tests may
// index them. The starting element itself is not tested, and matches inside a match are found too.
void Walk(const XmlElement& element, const std::function<bool(const XmlElement&)>& match,
          std::vector<const XmlElement*>& found) {
  for (const XmlElement& child : element.children) {
    if (match(child)) found.push_back(&child);
    Walk(child, match, found);
  }
}

}  // namespace

const std::string* XmlElement::Attribute(const std::string& attribute) const {
  for (const auto& a : attributes) {
    if (a.first == attribute) return &a.second;
  }
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::FindAll(
    const std::function<bool(const XmlElement&)>& match) const {
  std::vector<const XmlElement*> found;
  Walk(*this, match, found);
  return found;
}

std::vector<const XmlElement*> XmlElement::WithClass(const std::string& cls) const {
  return FindAll([&cls](const XmlElement& e) {
    const std::string* c = e.Attribute("class");
    // The whole value must be equal: an element with two class names is found under neither.
    return c != nullptr && *c == cls;
  });
}

bool ParseXml(const std::string& doc, XmlElement& root, std::string& error) {
  return XmlParser(doc).Document(root, error);
}

}  // namespace toolstest
