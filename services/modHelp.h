#pragma once

#include <QString>

// The maker's web pages. Every address is defined once, here: the main site is the one the
// build gives the program and its packaging (AppInfo), the help site its sibling host under
// the same domain.
namespace Site {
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
