/*
 * Lists the edition windows' classes in the order of TBuildEdition's values: ordinal 1,
 * ebEnterprise, stands beside TENTForm.
 */
#include "launcher/Editions.h"

#include "launcher/ENTMain.h"
#include "launcher/InstMain.h"
#include "launcher/PROMain.h"
#include "launcher/STDMain.h"
#include "launcher/ZarnexMain.h"

namespace launcher {

const std::array<const WindowClass*, 5> EditionForms{
    &TMainForm::Class, &TENTForm::Class, &TPROForm::Class, &TSTDForm::Class, &TZarnexForm::Class,
};

}  // namespace launcher
