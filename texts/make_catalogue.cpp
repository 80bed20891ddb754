// Makes the table of English texts for the faces without Qt from a Qt translation file (.ts): one initializer
// { "context", "source", "translation" }, per finished translation, in the order of the file.
//   make_catalogue TS_FILE OUTPUT

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The text between <tag...> and </tag> at or after from, with from moved past it; none when there is no such element
// before limit. attributes receives what stands inside the opening tag after its name.
bool Element(std::string_view xml, std::string_view tag, std::size_t& from, std::size_t limit, std::string& text,
             std::string* attributes = nullptr)
{
    const std::string open = "<" + std::string(tag);
    std::size_t at = xml.find(open, from);
    while (at != std::string_view::npos && at < limit && xml[at + open.size()] != '>' && xml[at + open.size()] != ' ')
        at = xml.find(open, at + 1);
    if (at == std::string_view::npos || at >= limit) return false;
    const std::size_t headEnd = xml.find('>', at);
    if (headEnd == std::string_view::npos) return false;
    if (attributes) *attributes = std::string(xml.substr(at + open.size(), headEnd - at - open.size()));
    if (xml[headEnd - 1] == '/') { // <translation/>: empty
        text.clear();
        from = headEnd + 1;
        return true;
    }
    const std::string close = "</" + std::string(tag) + ">";
    const std::size_t end = xml.find(close, headEnd);
    if (end == std::string_view::npos) return false;
    text = std::string(xml.substr(headEnd + 1, end - headEnd - 1));
    from = end + close.size();
    return true;
}

void AppendUtf8(std::string& out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    char bytes[4];
    int count = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    for (int i = count - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    static constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    bytes[0] = static_cast<char>(kLead[count] | code);
    out.append(bytes, count);
}

// The text of an XML element with its entities and character references replaced.
std::string Unescaped(const std::string& text)
{
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, c] : kEntities)
                if (text.compare(i, entity.size(), entity) == 0) {
                    out += c;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            if (!replaced && text.compare(i, 2, "&#") == 0) {
                const std::size_t end = text.find(';', i);
                const bool hex = text[i + 2] == 'x';
                const unsigned long code = std::stoul(text.substr(i + (hex ? 3 : 2), end), nullptr, hex ? 16 : 10);
                AppendUtf8(out, code);
                i = end + 1;
                replaced = true;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

// A C++ string literal of text, its bytes kept; only what a literal cannot hold as it is gets escaped.
std::string Literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: make_catalogue TS_FILE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const std::string xml = read.str();
    std::ostringstream table;
    std::size_t at = 0;
    std::string context;
    while (Element(xml, "context", at, xml.size(), context)) {
        std::size_t inner = 0;
        std::string name, message;
        if (!Element(context, "name", inner, context.size(), name)) continue;
        while (Element(context, "message", inner, context.size(), message)) {
            std::size_t part = 0;
            std::string source, translation, attributes;
            if (!Element(message, "source", part, message.size(), source)) continue;
            if (!Element(message, "translation", part, message.size(), translation, &attributes)) continue;
            // Unfinished, vanished and obsolete entries are not translations yet, or not any more.
            if (attributes.find("type=") != std::string::npos || translation.empty()) continue;
            table << "    {" << Literal(Unescaped(name)) << ", " << Literal(Unescaped(source)) << ", "
                  << Literal(Unescaped(translation)) << "},\n";
        }
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << table.str();
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
