/*
 * Maps language codes to picker items and turns typed text into a dictionary search in the stored
 * form of the source language's character set.
 */
#include "dictionary/dictionaryrules.h"

#include "core/store/languages.h"
#include "core/store/storedtext.h"
#include "core/store/typedtext.h"

namespace dictionaryrules {

int pickerIndex(const QString &code)
{
    return int(PickerOrder.indexOf(code));
}

QString storedSearchText(const QString &typed, int charset)
{
    QString kept = typedtext::cleaned(typed);
    for (QChar &c : kept) {
        // Each character is tested alone, so one unencodable letter becomes U+FFFD while its
        // neighbours keep their places.
        if (!storedtext::encodable(QString(c), charset))
            c = QChar::ReplacementCharacter;
    }
    return storedtext::stored(kept, charset);
}

queries::Search search(const QString &sourceCode, const QString &typed)
{
    return queries::DictionarySearch(sourceCode,
                                     storedSearchText(typed, languages::charsetOf(sourceCode)));
}

} // namespace dictionaryrules
