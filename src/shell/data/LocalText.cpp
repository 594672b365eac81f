/*
 * Writes the translation over the parent's text, so a blank KeyWord finds the original key only on
 * the first call.
 */
#include "LocalText.h"

#include "shell/GameEntry.h"

void LocalText::ChangeText()
{
    orgKey = KeyWord.trimmed().isEmpty() ? parent()->property("text").toString() : KeyWord;
    parent()->setProperty("text", GameEntry::GetLocalText(orgKey));
}
