#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace paginox::test {

// What a small Word document (.docx) made by a test holds; DocxBytes packs it.
struct DocxParts {
    std::string body; // inside <w:body>, before the repeated part
    // Repeated this many times after body: a document that unpacks to any size.
    std::string repeated;
    std::size_t repeatCount = 0;
    // Inside <w:sectPr>: the page's size and margins, in twips.
    std::string section = "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
                          "w:bottom=\"1134\" w:left=\"1134\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/>";
    std::string doctype;               // before <w:document>: a DOCTYPE with entities, say
    std::string relationships;         // <Relationship/> elements of word/document.xml
    std::string settings;              // inside <w:settings>
    std::string settingsRelationships; // <Relationship/> elements of word/settings.xml
    std::vector<std::pair<std::string, std::string>> parts; // more parts: name, content
    std::string contentTypes; // <Override/> or <Default/> elements for them
};

std::string DocxBytes(const DocxParts& parts);

// A relationship element; an absolute target is marked external.
std::string Relationship(const std::string& id, const std::string& type, const std::string& target);
// The relationship type of that name ("image", "oleObject", "subDocument", ...).
std::string RelationshipType(const std::string& name);

// A PNG of one colour.
std::string SolidPng(int width, int height, unsigned char red, unsigned char green, unsigned char blue);

} // namespace paginox::test
