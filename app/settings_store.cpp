/*
 * Keeps the dialog settings in a per-user QSettings store. Load and Save pass the enumerated
 * values through the same choice tables, so a key and its table must match in both; the flag and
 * the folder are stored directly.
 */
#include "app/settings_store.h"

#include "dialog/settings_choices.h"

#include <QFile>

#include <span>
#include <string_view>

namespace quillmere {

namespace {

template <typename T>
T Read(const QSettings& settings, const char* key, std::span<const SettingChoice<T>> choices, T fallback)
{
    // A missing key reads as an empty string, so absent and unknown words take the same path to
    // fallback.
    return ValueOfWord(choices, settings.value(QLatin1String(key)).toString().toStdString(), fallback);
}

template <typename T>
void Write(QSettings& settings, const char* key, std::span<const SettingChoice<T>> choices, T value)
{
    const std::string_view word = WordOf(choices, value);
    // An empty word writes nothing, so the key keeps its earlier value.
    if (!word.empty()) settings.setValue(QLatin1String(key), QString::fromLatin1(word.data(), qsizetype(word.size())));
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
    // In memory the folder is bytes in the file system's encoding, in the store it is text; Save
    // makes the opposite conversion.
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
    // Without this, QSettings would write the changes at some later time of its own choosing.
    m_settings.sync();
}

} // namespace quillmere
