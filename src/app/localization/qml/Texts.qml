pragma Singleton
pragma ComponentBehavior: Bound
import QtQml
import Trelliq.Localization

// The texts views show, in the app's language. Reading the language here
// ties every binding that calls text() to a change of it, so that a shown
// screen takes the new language's texts at once.
QtObject {
    function text(key: string, english: string): string {
        return AppTexts.language.length >= 0 ? AppTexts.text(key, english) : english;
    }

    // The texts of the keys in the app's language, by key; a key without text is left out.
    function table(keys: list<string>): var {
        const texts = {};
        for (const key of keys) {
            const found = text(key, "");
            if (found !== "")
                texts[key] = found;
        }
        return texts;
    }

    // `value` unchanged, for texts a controller builds: reading the language
    // here makes the calling binding build them again when it changes.
    function follow(value: var): var {
        return AppTexts.language.length >= 0 ? value : value;
    }
}
