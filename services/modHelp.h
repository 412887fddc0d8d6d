#pragma once

#include "VuzoVersion.h"

#include <QString>

// The maker's web pages. Every address is defined once, here.
namespace Site {
// The main site comes from the build, which gives the same address to the packaging; the
// help site is its sibling host under the same domain.
inline constexpr const char *kMainHost = VuzoVersion::kMakerSite;
inline constexpr const char *kSiteName = VuzoVersion::kSiteHost;
inline constexpr const char *kDomain = VuzoVersion::kSiteDomain;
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
