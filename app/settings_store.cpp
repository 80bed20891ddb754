#include "app/settings_store.h"

#include <QFile>

#include <span>
#include <utility>

namespace {

// The words of an enumeration's values.
template <typename T>
using Words = std::span<const std::pair<T, const char*>>;
constexpr std::pair<Layout, const char*> kLayouts[] = {{Layout::Frameset, "frameset"}, {Layout::Modern, "modern"}};
constexpr std::pair<LinkRule, const char*> kLinkRules[] = {
    {LinkRule::All, "all"}, {LinkRule::Smart, "smart"}, {LinkRule::None, "none"}};
constexpr std::pair<EncodingMode, const char*> kEncodings[] = {
    {EncodingMode::Auto, "auto"}, {EncodingMode::Utf8, "utf-8"}, {EncodingMode::Cp932, "cp932"}};

template <typename T>
T Read(const QSettings& settings, const char* key, Words<T> words, T fallback)
{
    const QString word = settings.value(QLatin1String(key)).toString();
    for (const auto& [value, text] : words)
        if (word == QLatin1String(text)) return value;
    return fallback;
}

template <typename T>
void Write(QSettings& settings, const char* key, Words<T> words, T value)
{
    for (const auto& [known, text] : words)
        if (known == value) settings.setValue(QLatin1String(key), QLatin1String(text));
}

} // namespace

CSettingsStore::CSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quillmere"), QStringLiteral("quillmere"))
{
}

DialogSettings CSettingsStore::Load() const
{
    const DialogSettings defaults;
    DialogSettings settings;
    settings.layout = Read<Layout>(m_settings, "layout", kLayouts, defaults.layout);
    settings.links = Read<LinkRule>(m_settings, "links", kLinkRules, defaults.links);
    settings.encoding = Read<EncodingMode>(m_settings, "encoding", kEncodings, defaults.encoding);
    settings.writeStyleSheet = m_settings.value(QStringLiteral("writeStyleSheet"), defaults.writeStyleSheet).toBool();
    settings.lastFolder = QFile::encodeName(m_settings.value(QStringLiteral("lastFolder")).toString()).toStdString();
    return settings;
}

void CSettingsStore::Save(const DialogSettings& settings)
{
    Write<Layout>(m_settings, "layout", kLayouts, settings.layout);
    Write<LinkRule>(m_settings, "links", kLinkRules, settings.links);
    Write<EncodingMode>(m_settings, "encoding", kEncodings, settings.encoding);
    m_settings.setValue(QStringLiteral("writeStyleSheet"), settings.writeStyleSheet);
    m_settings.setValue(QStringLiteral("lastFolder"), QFile::decodeName(QByteArray::fromStdString(settings.lastFolder)));
    m_settings.sync();
}
