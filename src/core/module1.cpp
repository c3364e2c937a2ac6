#include "core/module1.h"

#include "core/services.h"
#include "core/settingsstore.h"
#include "core/store/de.h"

#include <cmath>
#include <limits>

namespace {

QString readLanguage(const SettingsStore &settings, const QString &key)
{
    const QString code = languages::field(settings.ReadSetting(key));
    return languages::isCode(code) ? code : languages::NotChosen;
}

} // namespace

bool LoadLanguages(Services &services)
{
    Module1 &state = services.state;
    state.PrimaryLanguage = readLanguage(services.settings, QStringLiteral("Primary Language"));
    state.SecondaryLanguage = readLanguage(services.settings, QStringLiteral("Secondary Language"));
    return !state.PrimaryLanguage.trimmed().isEmpty() && !state.SecondaryLanguage.trimmed().isEmpty();
}

int CharsetFor(const Module1 &state, bool primarySide)
{
    return languages::charsetOf(primarySide ? state.PrimaryLanguage : state.SecondaryLanguage);
}

int themeFromSetting(const QString &value)
{
    const double rounded = std::nearbyint(leadingNumber(value.trimmed()));
    if (!(rounded >= 1) || rounded > std::numeric_limits<int>::max())
        return 1;
    return int(rounded);
}

void LoadCurrentTheme(Services &services)
{
    Module1 &state = services.state;
    state.CurrentThemeName.clear();
    state.CurrentTheme = themeFromSetting(services.settings.ReadSetting(QStringLiteral("Last_Theme")));
    Recordset &themes = services.de.rstema;
    if (De::requery(themes, queries::ThemeById(state.CurrentTheme)) < 1) {
        // A stored theme the database does not have (one removed since, or a
        // damaged setting) would leave every training window without words;
        // it counts as theme 1, which the theme screen frames too.
        state.CurrentTheme = 1;
        if (De::requery(themes, queries::ThemeById(state.CurrentTheme)) < 1)
            return;
    }
    themes.MoveFirst();
    const QString column = languages::LanguageColumn(state.PrimaryLanguage);
    if (!column.isEmpty())
        state.CurrentThemeName = themes.text(column);
}
