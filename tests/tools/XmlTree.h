#pragma once
// A strict reader of small XML documents, for checking that hostsim's SVG is well-formed and
// for finding its elements: one root, balanced tags, quoted and unique attributes, only the
// predefined and numeric entities, valid UTF-8 and no control characters.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace toolstest {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  ///< values decoded
  std::string text;  ///< character data directly inside, decoded, pieces joined
  std::vector<XmlElement> children;

  /// The attribute's value, or nullptr.
  const std::string* Attribute(const std::string& attribute) const;
  /// Every element below this one (not itself), depth first, for which match is true.
  std::vector<const XmlElement*> FindAll(const std::function<bool(const XmlElement&)>& match) const;
  /// The elements below whose class attribute is cls.
  std::vector<const XmlElement*> WithClass(const std::string& cls) const;
};

/// False, with the reason and byte offset in error, when doc is not well-formed.
bool ParseXml(const std::string& doc, XmlElement& root, std::string& error);

}  // namespace toolstest
