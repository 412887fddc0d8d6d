#pragma once

#include <QString>

// The maker's web pages. Every address is defined once, here.
namespace Site {
inline constexpr char kMainHost[] = "https://www.lunevia-softwares.example";
inline constexpr char kHelpHost[] = "https://help.lunevia-softwares.example";
inline constexpr char kSiteName[] = "www.lunevia-softwares.example";
QString homePage();
QString helpPage();
QString downloadPage();
QString coBrandPage();
QString fullBrandPage();
QString donatePage();
QString softwarePage();
QString productPage();
} // namespace Site

// Hands an address to the desktop's page opener: fire-and-forget, silent on failure.
void OpenLink(const QString &address);

void OpenHomePage();
void OpenHelpPage();
void OpenDownloadPage();
void OpenCoBrandPage();
void OpenFullBrandPage();
void OpenDonatePage();
void OpenSoftwarePage();

// At most every fifteen days, offers to open the download page. Runs at start-up.
void ShowUpdateReminder();

// The one way out: unloads every loaded window, then ends the process.
void EndProgram();

// True from the moment EndProgram starts; nothing is shown again after that.
bool ProgramEnding();

// Tests run many program lifetimes in one process.
void ResetProgramStateForTests();
