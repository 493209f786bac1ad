#pragma once
// The application's vocabulary, second half: the global structures that the
// calculation engine reads and writes, the pages show and project files store.
//
//   GLOBVAR          operating data and selections, with GLOBVAR.CURBOX
//   SINGLEVAR        the single-component task
//   SINGLE, SERIES   heads of the component lists; COMPLIST the series order
//   SAFETY           inputs and results of the safety-valve sizing
//   THESTRUCT        template of every component structure
//
// appInitStructs describes them from built-in description lines, binds seven
// actions to variables, defines the texts that name the task, plant-type and
// line choices, and attaches the display styles of the refrigerant choices
// (the auxiliary list of GLOBVAR.REFRIG: "R717:DIMBLUE", ...). It runs once at
// start-up, after appInitActions, the unit series and appInitVarTypes.
//
// Numbers are held in the stored unit of their type (app_actions.h).

void appInitStructs();
