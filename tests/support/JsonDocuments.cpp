#include "support/JsonDocuments.h"

namespace tavrel::test
{
namespace
{
void appendObject (std::string& text, int numMembers, int& name)
{
    text += text.size() > 1 ? ",{" : "{";

    for (int i = 0; i < numMembers; ++i)
        text += (i > 0 ? ",\"n" : "\"n") + std::to_string (name++) + "\":" + std::to_string (i);

    text += "}";
}
} // namespace

std::string objectsOf (const std::vector<int>& sizes, bool sameNames)
{
    std::string text = "[";
    int name = 0;

    for (const auto size : sizes)
    {
        name = sameNames ? 0 : name;
        appendObject (text, size, name);
    }

    return text + "]";
}

std::string objectsFilling (size_t numBytes, int numMembers, bool sameNames)
{
    std::string text = "[";
    int name = 0;

    do
    {
        name = sameNames ? 0 : name;
        appendObject (text, numMembers, name);
    } while (text.size() < numBytes);

    return text + "]";
}
} // namespace tavrel::test
