#include "ui/editor/EditorFixture.h"
#include "tests/support/MessagePump.h"

namespace
{
constexpr int quietPeriodMs = 300;

int alertsTitled (const juce::String& title)
{
    int count = 0;
    auto& modals = *juce::ModalComponentManager::getInstance();
    for (int i = 0; i < modals.getNumModalComponents(); ++i)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (modals.getModalComponent (i)); alert != nullptr && alert->getName() == title)
            ++count;
    return count;
}

// A save that cannot be written (here an empty folder stands where the file should be) is told
// once, over the window; the later failing saves say nothing more, and the folder stays.
TEST (SettingsSaveNotice, AFailedSaveIsToldOnce)
{
    EditorFixture fixture;
    const auto file = AppFolders::settingsFile();
    ASSERT_TRUE (file.deleteFile());
    ASSERT_TRUE (file.createDirectory());

    fixture.editor->saveAppSettings();
    ASSERT_TRUE (pumpMessagesUntil ([] { return alertsTitled ("Save Failed") == 1; }, patientDeadlineMs));
    fixture.editor->saveAppSettings();
    fixture.editor->saveAppSettings();
    pumpMessagesUntil ([] { return false; }, quietPeriodMs);
    EXPECT_EQ (alertsTitled ("Save Failed"), 1);
    EXPECT_TRUE (file.isDirectory());

    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    pumpMessagesUntil ([] { return alertsTitled ("Save Failed") == 0; }, patientDeadlineMs);
    file.deleteRecursively();
}
} // namespace
