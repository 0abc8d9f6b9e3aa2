#include "service/Credentials.h"

#include "platform/Folders.h"
#include "platform/Json.h"
#include "platform/Product.h"
#include "platform/Values.h"
#include "platform/WholeFile.h"

namespace tavrel::Credentials
{
juce::File path()
{
    return userFolder().getChildFile ("credentials.dat");
}

juce::var read()
{
    auto bytes = readWholeFile (path());

    if (! bytes)
        return {};

    scramble (*bytes);
    const auto stored = parseJson ({ bytes->begin(), bytes->getSize() });
    return isJsonObject (stored) ? stored : juce::var();
}

bool write (const juce::var& object)
{
    const auto text = toJsonLine (object);
    juce::MemoryBlock bytes (text.toRawUTF8(), text.getNumBytesAsUTF8());

    scramble (bytes);
    return writeWholeFile (path(), bytes.getData(), bytes.getSize(), FileAccess::ownerOnly);
}

juce::String token()
{
    return stringOrEmpty (read()["token"]);
}

bool setToken (const juce::String& newToken)
{
    auto stored = read();

    if (stored.isVoid())
        stored = jsonObject();

    stored.getDynamicObject()->setProperty ("token", newToken);
    return write (stored);
}

bool remove()
{
    const auto file = path();
    return ! file.existsAsFile() || file.deleteFile();
}

void scramble (juce::MemoryBlock& bytes)
{
    for (size_t i = 0; i < bytes.getSize(); ++i)
        bytes[i] = static_cast<char> (bytes[i] ^ product::scrambleKey[i % product::scrambleKey.size()]);
}
} // namespace tavrel::Credentials
