#!/usr/bin/env python3
"""Writes the shipped language data of the UK language into data/:

    mling.dba   default texts of every key the pages, the report and the
                result file look up, and of the variables described only
                by their own name (Windows-1252, tab-delimited)
    label.dba   the label of every variable, keyed by its path
    uk.lng      help lines of the input fields, actions, tasks, plants,
                lines, component types and status codes

The variable labels start from the descriptions in calc/app_structs.cpp and
the shell's own structures; LABEL_OVERRIDES gives placeholder descriptions a
proper label. The component types come from data/types.dba. Run from the
repository root, then stamp the sheets (cmake --build <build> --target
stamp_data). Regenerating changes nothing.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")

# --- Default texts (mling) ----------------------------------------------------

MLING = [
    # Tasks, plant types and lines.
    ("TASK_NONE", "No task selected"),
    ("TASK_SERIES", "Components in series"),
    ("TASK_SINGLE", "Single component"),
    ("TASK_SAFETY", "Safety valve"),
    ("SYSTEM_DRY", "Dry expansion"),
    ("SYSTEM_FLOOD", "Flooded evaporator"),
    ("SYSTEM_GFLOOD", "Gravity flooded evaporator"),
    ("LINE_NONE", "Select line by pressing the tube"),
    ("LINE_LIQUID_WITH", "Liquid line with or without phase change"),
    ("LINE_LIQUID_WITHOUT", "Liquid line without phase change"),
    ("LINE_SUCTION_WET", "Wet suction line"),
    ("LINE_SUCTION_DRY", "Dry suction line"),
    ("LINE_DISCHARGE", "Discharge line"),
    ("LINE_BYPASS", "By-pass&defrost"),
    ("LINE_EXT_SAFETY", "Ext.safety"),
    ("LINE_PRES_CONTROL", "pres.control"),
    ("LINE_INT_SAFETY", "Int.safety"),
    # Equipment of the plant drawings.
    ("PLANT_COMPRESSOR", "Compressor"),
    ("PLANT_CONDENSER", "Condenser"),
    ("PLANT_RECEIVER", "Receiver"),
    ("PLANT_EXPANSION", "Expansion valve"),
    ("PLANT_SEPARATOR", "Liquid separator"),
    ("PLANT_PUMP", "Refrigerant pump"),
    ("PLANT_EVAPORATOR", "Evaporator"),
    # Palette groups.
    ("GROUP_STOP", "Stop valves"),
    ("GROUP_FILTER", "Filters and strainers"),
    ("GROUP_REGULATING", "Regulating valves"),
    ("GROUP_MAIN", "Main valves"),
    ("GROUP_SOLENOID", "Solenoid valves"),
    ("GROUP_CHECK", "Check valves"),
    ("GROUP_PRESSURE", "Pressure regulators"),
    ("GROUP_SAFETY", "Safety valves"),
    ("GROUP_PIPE", "Tubes, bends and fittings"),
    # Line ends of the series list.
    ("G_NONE", "Open line end"),
    ("G_COND", "Condenser"),
    ("G_EVAP", "Evaporator"),
    ("G_EVAP_FLAT", "Evaporator, dry expansion"),
    ("G_GSEP", "Liquid separator"),
    ("G_COMPR", "Compressor"),
    # Choices of the enumerations the pages show.
    ("LOAD", "Capacity"),
    ("MASSFLOW", "Mass flow"),
    ("TEMP", "Temperature"),
    ("PRESSURE", "Pressure"),
    ("BASE_DP", "Pressure drop"),
    ("BASE_VEL", "Velocity"),
    ("BASE_DN", "Nominal size"),
    ("SOFT", "Soft spring"),
    ("HARD", "Hard spring"),
    ("UNLOCKED", "Unlocked"),
    ("LOCKED", "Locked"),
    ("VESSEL", "Vessel size"),
    ("VESSELAREA", "Vessel surface area"),
    ("COMPRESSOR", "Compressor"),
    ("VOLUMEFLOW", "Volume flow"),
    ("PREN_378_5", "prEN 378-5"),
    ("SVENSK_KYLNORM", "Svensk Kylnorm"),
    ("SC_AMMONIA_UK", "Safety code for ammonia (UK)"),
    ("VALVE", "Valve"),
    ("OTHER", "Tube or fitting"),
    ("CHANGED", "Changed"),
    ("UPTODATE", "Up to date"),
    ("NONE", "No component type chosen"),
    # Unit systems and the unit series of the units page.
    ("SI", "SI units"),
    ("Imperial", "Imperial units"),
    ("Undefined", "Base units"),
    ("UNIT_BASE", "Base units"),
    ("T_TEMP", "Temperature"),
    ("T_DTEMP", "Temperature difference"),
    ("T_LENGTH", "Length"),
    ("T_AREA", "Area"),
    ("T_VOLUME", "Volume"),
    ("T_POWER", "Power"),
    ("T_PERCENT", "Percentage"),
    ("T_OPRES", "Pressure, gauge"),
    ("T_PRES", "Pressure, absolute"),
    ("T_DPRES", "Pressure difference"),
    ("T_VELOCITY", "Velocity"),
    ("T_MFL", "Mass flow rate"),
    ("T_VFL", "Volume flow rate"),
    ("T_KVFLOW", "Kv flow rate"),
    ("T_ENTHALPY", "Enthalpy"),
    ("T_DENSITY", "Density"),
    ("T_DYNVISC", "Dynamic viscosity"),
    ("T_FRACTION", "Fraction"),
    ("T_ROTATION", "Rotational speed"),
    # Actions: menu entries, toolbar buttons and the status line.
    ("ACTION_TIMER_ABOUT", "About"),
    ("ACTION_KNAPP1", "Tool 1"),
    ("ACTION_KNAPP2", "Tool 2"),
    ("ACTION_KNAPP3", "Tool 3"),
    ("ACTION_KNAPP4", "Export"),
    ("ACTION_ABOUT", "About"),
    ("ACTION_UNKNOWN", "Unknown"),
    ("ACTION_PAGESELECT", "Select page"),
    ("ACTION_BACK", "Back"),
    ("ACTION_EDIT_PREFERENCES", "Preferences..."),
    ("ACTION_EDIT_UNITS", "Units..."),
    ("ACTION_HOTHELP", "Help on hot item"),
    ("ACTION_PRINT", "Print page"),
    ("ACTION_NOTICE", "Notice"),
    ("ACTION_MANUAL", "Manual"),
    ("ACTION_TABLES", "Tables"),
    ("ACTION_REFRESH", "Refresh"),
    ("ACTION_QUIT", "Quit"),
    ("ACTION_NEW", "New"),
    ("ACTION_OPEN", "Open..."),
    ("ACTION_CLOSE", "Close"),
    ("ACTION_SAVE_WITH_DIALOG", "Save..."),
    ("ACTION_SAVE", "Save"),
    ("ACTION_SAVEAS", "Save as..."),
    ("ACTION_UNITSYSTEM", "Unit system"),
    ("ACTION_SETLANGUAGE", "Language"),
    ("ACTION_CHANGEFONT", "Font size"),
    ("ACTION_SETUNIT", "Unit"),
    ("ACTION_SINGLE_DN", "Connection size"),
    ("ACTION_AT_EDIT", "Edit"),
    ("ACTION_KEY_GROUP", "Select group"),
    ("ACTION_KEY_TASK", "Task selected"),
    ("ACTION_FLAG_MQ", "Capacity or mass flow"),
    ("ACTION_FLAG_TP_EVAP", "Evaporating temperature or pressure"),
    ("ACTION_FLAG_TP_COND", "Condensing temperature or pressure"),
    ("ACTION_TOGGLE_REPORT_PAGE", "Next report page"),
    ("ACTION_PRINT_QUORVEL", "Print"),
    ("ACTION_TOUCHSIM", "Calculate"),
    ("ACTION_REPORT", "Results"),
    ("ACTION_SET_SNGLTY", "Select component type"),
    ("ACTION_DELETE_MODEL", "Delete component"),
    ("ACTION_EDIT_MODEL", "Edit component"),
    ("ACTION_ACCEPT_MODEL", "Ok"),
    ("ACTION_ADAPT", "Adapt sizes"),
    ("ACTION_DESIGN_SIZE", "Design size"),
    ("ACTION_CANCEL_MODEL", "Cancel"),
    ("ACTION_UPDATE_MODEL", "Update"),
    ("ACTION_SELECT_LINE", "Select line"),
    ("ACTION_SELECT_SYSTEM", "Select plant type"),
    ("ACTION_SELECT_TASK", "Select task"),
    ("ACTION_RESET_SYSTEM", "Reset selection"),
    ("ACTION_GOTO_TASK", "Continue"),
    ("ACTION_PAGESELECT_PREFERENCES", "Preferences"),
    ("ACTION_RADIO_SINGLE", "Based on"),
    # Menus and pages.
    ("MENU_FILE", "File"),
    ("MENU_OPTIONS", "Options"),
    ("MENU_HELP", "Help"),
    ("PAGE_MAIN", "Main page"),
    ("PAGE_TASK_SELECT", "Task selection"),
    ("PAGE_SYSTEM_FLOOD", "Flooded evaporator"),
    ("PAGE_SYSTEM_GFLOOD", "Gravity flooded evaporator"),
    ("PAGE_SYSTEM_DRY", "Dry expansion"),
    ("PAGE_SERIES", "Components in series"),
    ("PAGE_SINGLE", "Single component"),
    ("PAGE_SAFETY", "Safety valve"),
    ("PAGE_COMPONENT", "Component"),
    ("PAGE_REPORT", "Report"),
    ("PAGE_PREFERENCES", "Preferences"),
    ("PAGE_UNITS", "Units"),
    ("PAGE_HELP", "Help"),
    ("PAGE_ABOUT", "About"),
    ("PAGE_NOTICE", "Notice"),
    # Page texts.
    ("TXT_OK", "Ok"),
    ("TXT_CANCEL", "Cancel"),
    ("TXT_CONTINUE", "Continue"),
    ("TXT_COMPONENTS", "Components"),
    ("TXT_SELECT_COMPONENT", "Select specific component"),
    ("TXT_LINE_NOT_SELECTED", "Line not selected yet"),
    ("TXT_MOVING", "Drop a component here to place it in the line"),
    ("TXT_CLICKANYWHERE", "Click anywhere to return"),
    ("TXT_MAYNEEDRESTART", "The program may need restart before all changes are reflected"),
    # Why a value typed into a field was refused (the editor's hint line).
    ("TXT_NOT_A_NUMBER", "Not a number"),
    ("TXT_BELOW_MINIMUM", "Below the minimum"),
    ("TXT_ABOVE_MAXIMUM", "Above the maximum"),
    ("TXT_FILEOPEN", "Open file"),
    ("TXT_SAVE_AS", "Save File As"),
    ("TXT_WANTSAVE", "Do you want to save?"),
    ("TXT_WRONGEXTENSION", 'Extension must be ".zel"...'),
    ("TXT_UNNAMED", "Unnamed"),
    ("TXT_INFODEFAULT", "Info text"),
    ("TXT_TOUCHED", "Touched..."),
    ("TXT_UPTODATE", "Up-to-date"),
    # The line's totals when a component could not be calculated: the
    # series page, the report and the status line; "%s" takes the names.
    ("TXT_TOTAL_INCOMPLETE", "Line total incomplete: %s not calculated"),
    # Why the operating data give no valid result (the status line).
    ("TXT_NO_RESULT_EVAP_COND", "No valid result: evaporating at or above condensing"),
    ("TXT_NO_RESULT_NO_FLOW", "No valid result: no flow"),
    ("TXT_PAGE", "Page"),
    ("TXT_REPORT_HEADER", "Line and valve calculation"),
    ("TXT_PRINT_FAILED", "Printing failed: the report was not printed"),
    ("TXT_SNGL_CALCBASIS", "Calculation basis"),
    ("TXT_SNGL_HINT", "Results at maximum load, the best size first. Point at a value to read about it in the status line."),
    ("TXT_SNGL_BASIS_OF_TYPE", "Set for this type:"),
    ("TXT_SNGL_BASIS_ZERO", "A calculation basis of 0 gives no size: enter a value above 0"),
    ("TXT_OUT_OF_RANGE", "No size of this type suits the operating data"),
    ("TXT_NO_FIGURE", "No picture"),
    ("TXT_QUORVEL_VERSION", "1.3"),
    ("TXT_QUORVEL_INDUSTRIAL_1", "Quorvel Industrial"),
    ("TXT_QUORVEL_INDUSTRIAL_2", "Zavezovororid I/D"),
    ("TXT_VELOMAR_IS_1", "Velomar sizes refrigerant lines and selects their valves"),
    ("TXT_VELOMAR_IS_2", "for industrial refrigeration plants"),
    ("TXT08", "Results at maximum load. Click a component to edit it; drag it away to remove it."),
    ("TXT11", "Choose a task in the left column: components in series, a single component or a safety valve."),
    ("NO_INFO", "No information available"),
    # Component panel.
    ("COMP_HEADER", "Select specific component"),
    ("COMP_HEADER_TYPE", "Type"),
    ("COMP_HEADER_SIZE", "Size"),
    ("COMP_REFRIG_0", "Not suitable for"),
    ("COMP_REFRIG_1", "Suitable for"),
    ("COMP_REFRIG_2", "Not approved for (code 2)"),
    ("COMP_REFRIG_3", "Not approved for (code 3)"),
    ("COMP_REFRIG_4", "Not approved for (code 4)"),
    ("COMP_REFRIG_5", "Not approved for (code 5)"),
    ("COMP_REFRIG_OTHER", "Suitability unknown for"),
    # Single-component table.
    ("SNGL_HEADER_NAME", "Name"),
    ("SNGL_HEADER_SIZE", "Size"),
    ("SNGL_HEADER_DP100", "dp 100%"),
    ("SNGL_HEADER_DT100", "dt 100%"),
    ("SNGL_HEADER_OPENU", "opening"),
    ("SNGL_HEADER_TURN", "Turn"),
    ("SNGL_HEADER_INFO", "info"),
    ("SNGL_HEADER_QMIN", "Load part"),
    ("SNGL_HEADER_VEL100", "Vel 100%"),
    ("SNGL_HEADER_VELPART", "Vel part"),
    ("SNGL_HEADER_STATUS", "Status"),
    # Safety-valve page.
    ("SF_MIN", "Min"),
    ("SF_MAX", "Max"),
    ("SF_M_DIRECT", "Designed mass flow given directly"),
    ("SF_M_VOLFLOW", "Mass flow from a volume flow"),
    ("SF_M_AVESSEL", "Mass flow from the vessel surface area"),
    ("SF_M_VESSEL", "Mass flow from the vessel size"),
    ("SF_M_COMPRESSOR", "Mass flow from the compressor"),
    ("SF_NO_VALVE", "No valve"),
    ("SF_QEN_VESSEL", "No valve: this type may not protect a vessel"),
    ("SF_NOCAP", "No capacity"),
    ("SF_CAPACITY", "Valve capacity"),
    # Report and result file.
    ("REP_PROJECT_DATA", "Project data"),
    ("REP_SYSTEM_DATA", "System data"),
    ("REP_OPERATION_DATA_1", "Operating data"),
    ("REP_TUBELINE", "Tube line"),
    ("REP_COMPONENT", "Component"),
    ("RES_1COL", "Result"),
    ("RES_VAL", "Value"),
    ("RES_ERR", "Errors:"),
    ("RES_WARN", "Warnings:"),
    ("KOMPID", "Component"),
    ("DN", "Size"),
    # Errors and warnings of a component. The report shows up to 47
    # characters of a line whole, so the texts of its lines keep within that.
    ("ERR_GEN", "The component has errors"),
    ("ERR_FOLLOW", "Results of the components after it may be wrong"),
    ("ERR_T_LOW", "Temperature below minimum"),
    ("ERR_T_HIGH", "Temperature above maximum"),
    ("ERR_P_LOW", "Pressure below minimum"),
    ("ERR_P_HIGH", "Pressure above maximum"),
    ("ERR_DP_LOW", "DP below minimum"),
    ("ERR_DP_HIGH", "DP above maximum"),
    ("ERR_KV_LOW", "KV below minimum"),
    ("ERR_P_P_EVAP", "Pressure below the evaporating pressure"),
    ("ERR_M_CHOKE", "Choked flow: the flow cannot pass the component"),
    ("ERR_M_CHOKE2", "Choked flow in the line: results after the choke are not valid"),
    ("ERR_FLASH", "Flash gas: the liquid boils in the component"),
    ("ERR_LINE", "The component is not used on this line"),
    ("ERR_NO_CALC", "Not calculated"),
    ("ERR_LIB_T_LOW", "Temperature below the range of the refrigerant data"),
    ("ERR_LIB_T_HIGH", "Temperature above the range of the refrigerant data"),
    ("ERR_LIB_P_LOW", "Pressure below the range of the refrigerant data"),
    ("ERR_LIB_P_HIGH", "Pressure above the range of the refrigerant data"),
    ("ERR_REFRIG0", "The component does not suit the refrigerant"),
    ("ERR_REFRIG1", "The component suits the refrigerant"),
    ("ERR_REFRIG2", "Not approved for the refrigerant (code 2)"),
    ("ERR_REFRIG3", "Not approved for the refrigerant (code 3)"),
    ("ERR_REFRIG4", "Not approved for the refrigerant (code 4)"),
    ("ERR_REFRIG5", "Not approved for the refrigerant (code 5)"),
    ("ERR_REFRIG6", "Suitability for the refrigerant is unknown"),
    ("WARN_VEL_LOW", "Velocity below recommended"),
    ("WARN_VEL_HIGH", "Velocity above recommended"),
    ("WARN_DIFF_SIZE", "Size differs from the component before it"),
    # The documents of the help menu: bare names are files of the data
    # directory. PROGRAM_KNAPP1 to PROGRAM_KNAPP4 stay out: an installation
    # names its own tools (data/README.md).
    ("PROGRAM_MANUAL", "manual.html"),
    ("PROGRAM_TABLES", "refrigerant-tables.html"),
]

# --- Variable labels ----------------------------------------------------------

# The shell's own structures, as its description lines define them (the
# project title's description is its bare name).
SHELL_LABELS = [
    ("_BRIV.INFO", "Information"),
    ("_BRIV.PRJ_INFO", "Project title"),
    ("_BRIV.DATE", "Date"),
    ("_BRIV.PROJECT", "Project"),
    ("_BRIV.FILE", "File"),
    ("_BRIV.PAGE_HIST", "Page history"),
    ("_PREF.LANGUAGE", "Current language"),
    ("_PREF.UNITSYSTEM", "Current units"),
    ("_PREF.FONT", "Base fontsize"),
    ("_PREF.PREF_RECVEL_HOT", "Recommended design velocity, hot gas line"),
    ("_PREF.PREF_RECVEL_WET", "Recommended design velocity, wet line"),
    ("_PREF.PREF_RECVEL_DRY", "Recommended design velocity, dry gas line"),
    ("_PREF.PREF_RECVEL_LIQ", "Recommended design velocity, liquid line"),
]

# Labels in place of descriptions that are placeholders, abbreviations or
# not English.
LABEL_OVERRIDES = {
    "THESTRUCT.IN_DV_MINLOAD": "Dynamic viscosity, min load",
    "THESTRUCT.OUT_DV_MINLOAD": "Dynamic viscosity, min load",
    "THESTRUCT.IN_X_MINLOAD": "Calculated vapour fraction, min load",
    "THESTRUCT.OUT_X_MINLOAD": "Calculated vapour fraction, min load",
    "THESTRUCT.IN_X_MAXLOAD": "Calculated vapour fraction, max load",
    "THESTRUCT.OUT_X_MAXLOAD": "Calculated vapour fraction, max load",
    "THESTRUCT.KJI": "Loss coefficient",
    "THESTRUCT.DP0": "Opening pressure difference",
    "THESTRUCT.DP100": "Pressure difference, fully open",
    "THESTRUCT.KL": "Correction factor, liquid",
    "THESTRUCT.KTS": "Correction factor, dry gas",
    "THESTRUCT.KVS": "Correction factor, wet gas",
    "THESTRUCT.KHG": "Correction factor, hot gas",
    "THESTRUCT.SMAX": "Full lift",
    "THESTRUCT.AK": "Cone area",
    "THESTRUCT.AF": "Inlet port area",
    "THESTRUCT.AH": "Seat area",
    "THESTRUCT.AE": "Outlet port area",
    "THESTRUCT.CDF": "Discharge coefficient, inlet port",
    "THESTRUCT.CDH": "Discharge coefficient, seat",
    "THESTRUCT.CDE": "Discharge coefficient, outlet port",
    "THESTRUCT.KEGLENR": "Cone number",
    "THESTRUCT.MASKE": "Screen mesh",
    "THESTRUCT.CFJED": "Spring rate",
    "THESTRUCT.MAXOMDR": "Turns from closed to open",
    "THESTRUCT.DO": "Outlet inner diameter",
    "THESTRUCT.RAD": "Bend radius",
    "THESTRUCT.DN1": "Inlet size",
    "THESTRUCT.DN2": "Outlet size",
    "THESTRUCT.LEN": "Length",
    "THESTRUCT.KKONTRA": "Check valve velocity factor",
    "THESTRUCT.OPENING": "Valve opening",
    "THESTRUCT.SPRING_TYPE": "Spring type",
    "THESTRUCT.KVX_PMAX": "Set pressure",
    "THESTRUCT.KVX_OFFSET": "Set point offset",
    "THESTRUCT.SP_TURN": "Spindle turns open",
    "THESTRUCT.LOCKED": "Model locked",
    "THESTRUCT.DN": "Size",
    "THESTRUCT.INCH": "Size, inch",
    "THESTRUCT.ERR": "Error code, component",
    "THESTRUCT.INFO": "Information",
    "THESTRUCT.INFO_MAXREC": "Max load info",
    "THESTRUCT.Q_MINREC": "Min. recommended load",
    "SINGLEVAR.SPRING_TYPE": "Spring type",
    "SINGLEVAR.KVX_PMAX": "Set pressure",
    "SINGLEVAR.KVX_OFFSET": "Set point offset",
    "SINGLEVAR.SP_TURN": "Spindle turns open",
    "SINGLEVAR.BASE_VEL": "Velocity",
    "SINGLEVAR.BASE_SIZE": "Size as number",
    "SINGLEVAR.BASE_DN": "Nominal size",
    "SINGLEVAR.BASE_DP": "Pressure drop",
    "SAFETY.SF_ERR_R": "Feedback",
    "SAFETY.SELECT": "Selected component",
}

DESCRIPTION_LINE = re.compile(
    r'"\s*(\S+)\s+(T_\w+)\s+([\w.]+)\s+\w+\s.*?\{([^}]*)\}"')


def descriptions(source_file):
    """(path, description) of every variable a source file describes, in order."""
    source = open(os.path.join(ROOT, source_file), encoding="latin-1").read()
    # Join the string pieces of one line ("..." "..." across source lines).
    source = re.sub(r'"\s*\n\s*"', "", source)
    out = []
    for parent, kind, name, description in DESCRIPTION_LINE.findall(source):
        if kind == "T_STRUCT" and parent == "*":
            continue  # the structures themselves are no fields
        out.append((name if parent == "*" else parent + "." + name, description))
    return out


def struct_labels():
    """(path, label) of every variable of calc/app_structs.cpp, in order."""
    return [(path, LABEL_OVERRIDES.get(path, description))
            for path, description in descriptions("calc/app_structs.cpp")]


def placeholder_defaults(labels):
    """(path, label) of the variables whose description is only their own
    name. The description is the default text the status line shows while
    the pointer is over the variable's field; the label stands in for it."""
    label_of = dict(labels)
    out = []
    for source_file in ("calc/app_structs.cpp", "shell/ShellResources.cpp"):
        for path, description in descriptions(source_file):
            if description.strip() == path.rsplit(".", 1)[-1]:
                if label_of.get(path, description) == description:
                    sys.exit("no label in place of the description of " + path)
                out.append((path, label_of[path]))
    return out


# --- Help lines (uk.lng) --------------------------------------------------------

FIELD_HELP = {
    "GLOBVAR.FLAG_MQ": ["Choose whether the line's flow is given by the evaporator capacity",
                        "or by the refrigerant mass flow. The other value is calculated."],
    "GLOBVAR.Q_EVAP": ["Refrigeration capacity of the evaporators served by the line.",
                       "The mass flow of the line follows from it and the operating data."],
    "GLOBVAR.M_COMPR": ["Refrigerant mass flow through the compressor.",
                        "Given when the flow is specified by mass flow, else calculated."],
    "GLOBVAR.M_EVAP": ["Refrigerant mass flow through the evaporators, circulation included.",
                       "Given when the flow is specified by mass flow, else calculated."],
    "GLOBVAR.M_LINE": ["Mass flow through the line, calculated from the capacity or mass flow",
                       "and the line multiplier."],
    "GLOBVAR.N_MULT": ["Number of identical parallel lines the flow is split into.",
                       "The line is calculated for its share of the flow."],
    "GLOBVAR.N_CIRC": ["Circulation rate of a flooded evaporator: liquid mass flow fed",
                       "to the evaporator divided by the mass flow evaporated."],
    "GLOBVAR.FLAG_TP_EVAP": ["Choose whether the evaporating condition is given as temperature",
                             "or as pressure. The other value is calculated."],
    "GLOBVAR.T_EVAP": ["Saturation temperature in the evaporator."],
    "GLOBVAR.P_EVAP": ["Saturation pressure in the evaporator (absolute)."],
    "GLOBVAR.DT_SHEAT": ["Superheat of the suction gas leaving a dry expansion evaporator."],
    "GLOBVAR.DT_EVAP": ["Temperature loss allowed between evaporator and compressor."],
    "GLOBVAR.FLAG_TP_COND": ["Choose whether the condensing condition is given as temperature",
                             "or as pressure. The other value is calculated."],
    "GLOBVAR.T_COND": ["Saturation temperature in the condenser."],
    "GLOBVAR.P_COND": ["Saturation pressure in the condenser (absolute)."],
    "GLOBVAR.DT_SCOOL": ["Subcooling of the liquid leaving the condenser or receiver."],
    "GLOBVAR.T_HOTGAS": ["Temperature of the discharge gas entering the line.",
                         "0 lets the program work it out from the operating data."],
    "GLOBVAR.DP_PUMP": ["Pressure lift of the refrigerant pump of a pumped circulation plant."],
    "GLOBVAR.DH_CIRC": ["Height of the liquid column between separator and evaporator",
                        "that drives a gravity flooded evaporator."],
    "GLOBVAR.DESIGN_SIZE_S": ["Nominal size the components of the line are chosen in.",
                              "The recommended size is shown in green beside it."],
    "GLOBVAR.DESIGN_VEL": ["Velocity in the line at the design size."],
    "GLOBVAR.REC_SIZE_S": ["Smallest standard size that keeps the velocity at or below",
                           "the recommended design velocity (calculated size in brackets)."],
    "GLOBVAR.REC_VEL": ["Velocity in the line at the recommended size."],
    "GLOBVAR.REFRIG": ["Refrigerant of the plant. Components not suited to it are",
                       "crossed out in the palette."],
    "GLOBVAR.DP_MAXLOAD": ["Pressure drop of the whole line at maximum load."],
    "GLOBVAR.DT_MAXLOAD": ["Saturation temperature drop of the whole line at maximum load."],
    "GLOBVAR.TOTAL_NOCALC": ["Components that could not be calculated: the line's totals",
                             "leave them out."],
    "GLOBVAR.KEY_TASK": ["The task: components in series, a single component or a safety valve."],
    "GLOBVAR.KEY_SYSTEM": ["The plant type: dry expansion, flooded or gravity flooded evaporator."],
    "GLOBVAR.KEY_LINE": ["The line of the plant being calculated."],
    "GLOBVAR.KEY_GROUP": ["The group of component types shown in the palette."],
    "SINGLEVAR.KEY_SNGLTY": ["The component type whose sizes are calculated.",
                             "Choose it by clicking a symbol in the palette."],
    "SINGLEVAR.KEY_BASED": ["What the size is chosen by: pressure drop, velocity or nominal size."],
    "SINGLEVAR.BASE_DP": ["Pressure drop the component may take at maximum load."],
    "SINGLEVAR.BASE_VEL": ["Velocity at the inlet the component is sized for."],
    "SINGLEVAR.BASE_DN": ["Nominal size of the connecting line."],
    "SINGLEVAR.TUBELEN": ["Length of the tube."],
    "SINGLEVAR.DPOPEN": ["Pressure difference at which the check valve starts to open."],
    "SINGLEVAR.OPENING": ["Opening of the regulating valve in per cent of full stroke."],
    "SINGLEVAR.SPRING_TYPE": ["Spring of the built-in check valve: soft or hard."],
    "SINGLEVAR.KVX_PMAX": ["Set pressure of the pressure regulator (gauge)."],
    "SINGLEVAR.KVX_OFFSET": ["Offset of the regulated pressure from the set point."],
    "SINGLEVAR.SP_TURN": ["Number of spindle turns the regulating valve is opened."],
    "SAFETY.SF_STANDARD": ["Standard the safety valve is sized after."],
    "SAFETY.FLAG_SF_MASS": ["How the mass flow to be relieved is found: from the vessel size,",
                            "the vessel surface area, the compressor, a volume flow,",
                            "or given directly."],
    "SAFETY.SF_MASS": ["Mass flow the safety valve must relieve, given directly."],
    "SAFETY.A_VESSEL": ["Outer surface area of the protected vessel."],
    "SAFETY.L_VESSEL": ["Length of the protected vessel."],
    "SAFETY.D_VESSEL": ["Outer diameter of the protected vessel."],
    "SAFETY.V_COMPR": ["Swept volume of the compressor per revolution."],
    "SAFETY.RPM_COMPR": ["Speed of the compressor."],
    "SAFETY.ETA_VOL": ["Volumetric efficiency of the compressor (0 to 1)."],
    "SAFETY.VOL_FLOW": ["Volume flow of gas to be relieved."],
    "SAFETY.PSET": ["Set pressure of the safety valve (gauge)."],
    "SAFETY.PBACK": ["Back pressure at the valve outlet (absolute)."],
    "SAFETY.SF_TEMP": ["Temperature of the refrigerant at the valve inlet."],
    "SAFETY.PMAX": ["Highest pressure reached while the valve relieves."],
    "SAFETY.DIM_MASS": ["Mass flow the valve is sized for."],
    "SAFETY.SF_CAPACITY": ["Mass flow the chosen valve can relieve."],
    "SAFETY.SF_ERR_R": ["Suitability code of the valve type for the refrigerant."],
    "THESTRUCT.KOMPID": ["The component model. Choosing another model locks it, so that",
                         "the design size no longer changes it."],
    "THESTRUCT.TUBELEN": ["Length of the tube."],
    "THESTRUCT.DPOPEN": ["Pressure difference at which the check valve starts to open."],
    "THESTRUCT.OPENING": ["Opening of the regulating valve in per cent of full stroke."],
    "THESTRUCT.SPRING_TYPE": ["Spring of the built-in check valve: soft or hard."],
    "THESTRUCT.KVX_PMAX": ["Set pressure of the pressure regulator (gauge)."],
    "THESTRUCT.KVX_OFFSET": ["Offset of the regulated pressure from the set point."],
    "THESTRUCT.SP_TURN": ["Number of spindle turns the regulating valve is opened."],
    "THESTRUCT.LOCKED": ["A locked component keeps its model when the design size changes."],
    "THESTRUCT.MINT": ["Lowest medium temperature the component is made for."],
    "THESTRUCT.MAXT": ["Highest medium temperature the component is made for."],
    "THESTRUCT.MINP": ["Lowest pressure the component is made for."],
    "THESTRUCT.MAXP": ["Allowable pressure of the component (gauge)."],
    "THESTRUCT.MINDP": ["Pressure drop the component needs to stay open."],
    "THESTRUCT.MAXDP": ["Largest pressure difference the component opens against."],
    "THESTRUCT.DN": ["Nominal size of the component."],
    "THESTRUCT.INCH": ["Nominal size of the component in inches."],
    "THESTRUCT.KVMAX": ["Flow coefficient of the fully open valve (water, 1 bar)."],
    "THESTRUCT.KV": ["Flow coefficient the valve needs at maximum load."],
    "THESTRUCT.DP_MAXLOAD": ["Pressure drop over the component at maximum load."],
    "THESTRUCT.DT_MAXLOAD": ["Saturation temperature drop over the component at maximum load."],
    "THESTRUCT.INFO_MAXREC": ["Remarks of the calculation at maximum load."],
    "THESTRUCT.Q_MINREC": ["Lowest recommended load in per cent of maximum load."],
    "THESTRUCT.IN_VEL_MAXLOAD": ["Velocity at the component inlet at maximum load."],
    "THESTRUCT.IN_VEL_MINLOAD": ["Velocity at the component inlet at the lowest recommended load."],
    "THESTRUCT.OPEN_USED": ["Opening of the valve needed at maximum load."],
}

ACTION_HELP = {
    "ACTION_NEW": ["Starts a new project from the template."],
    "ACTION_OPEN": ["Opens a project file (.zel)."],
    "ACTION_SAVE": ["Saves the project under its name."],
    "ACTION_SAVEAS": ["Saves the project under a new name."],
    "ACTION_BACK": ["Goes back to the page shown before."],
    "ACTION_PRINT_QUORVEL": ["Prints the result report."],
    "ACTION_REPORT": ["Writes the result file and shows the report of the current task."],
    "ACTION_KNAPP1": ["Starts the first external tool of the language data."],
    "ACTION_KNAPP2": ["Starts the second external tool of the language data."],
    "ACTION_KNAPP3": ["Starts the third external tool of the language data."],
    "ACTION_KNAPP4": ["Exports the current data for an external program."],
    "ACTION_QUIT": ["Ends the program; asks whether to save a changed project."],
    "ACTION_EDIT_PREFERENCES": ["Shows the preferences: language, font size and recommended velocities."],
    "ACTION_EDIT_UNITS": ["Shows the unit systems and the unit of every quantity."],
    "ACTION_REFRESH": ["Draws the page again."],
    "ACTION_ABOUT": ["Shows the program's version."],
    "ACTION_MANUAL": ["Opens the manual."],
    "ACTION_TABLES": ["Opens the refrigerant tables."],
}

TASK_HELP = {
    "TASK_SERIES": ["Sizes a whole line: the components are placed one after the other",
                    "and each is checked against the line's operating data."],
    "TASK_SINGLE": ["Sizes one component type: every size of the type is calculated",
                    "for a pressure drop, a velocity or a nominal size."],
    "TASK_SAFETY": ["Sizes a safety valve for a designed mass flow after one of three standards."],
    "SYSTEM_DRY": ["Dry expansion plant: an expansion valve feeds the evaporator,",
                   "which leaves superheated gas."],
    "SYSTEM_FLOOD": ["Flooded evaporators fed by a pump from a liquid separator."],
    "SYSTEM_GFLOOD": ["Flooded evaporators fed by gravity from a liquid separator."],
    "LINE_LIQUID_WITH": ["Liquid line from the condenser; the liquid may flash on the way",
                         "(expansion devices stand on it)."],
    "LINE_LIQUID_WITHOUT": ["Pumped or gravity-fed liquid line without phase change."],
    "LINE_SUCTION_WET": ["Wet return line from flooded evaporators to the separator."],
    "LINE_SUCTION_DRY": ["Suction line carrying dry gas to the compressor."],
    "LINE_DISCHARGE": ["Discharge line from the compressor to the condenser."],
    "LINE_BYPASS": ["Hot gas by-pass and defrost line."],
    "LINE_EXT_SAFETY": ["External safety line: safety valves relieving to the open."],
    "LINE_PRES_CONTROL": ["Pressure control line."],
    "LINE_INT_SAFETY": ["Internal safety line: relief valves between parts of the plant."],
}

GROUP_HELP = {
    "GROUP_STOP": "Shuts the line off; fully open in operation.",
    "GROUP_FILTER": "Keeps dirt out of the plant; its pressure drop grows as it fills.",
    "GROUP_REGULATING": "Throttles the flow; the opening decides its kv.",
    "GROUP_MAIN": "Servo-operated valve opened by its pilot; needs a minimum pressure drop.",
    "GROUP_SOLENOID": "Opens and shuts the line electrically.",
    "GROUP_CHECK": "Lets the flow pass one way only; opens above its spring's pressure difference.",
    "GROUP_PRESSURE": "Keeps a pressure at its set point.",
    "GROUP_SAFETY": "Relieves the plant when the set pressure is reached.",
    "GROUP_PIPE": "Part of the piping; its loss follows from length, size and flow.",
}

# One line per status code, with continuation lines. A code matches a line
# by its beginning, so "C" stands before "C<".
STATUS_HELP = [
    ("T<", ["Temperature below the component's minimum,", "or below the range of the refrigerant data"]),
    ("T>", ["Temperature above the component's maximum,", "or above the range of the refrigerant data"]),
    ("P<", ["Pressure below the component's minimum,", "or below the range of the refrigerant data"]),
    ("P>", ["Pressure above the component's maximum,", "or above the range of the refrigerant data"]),
    ("DP<", ["Pressure drop below the minimum the valve needs to stay open"]),
    ("DP>", ["Pressure difference above the maximum the valve opens against"]),
    ("KV<", ["Required kv below the smallest kv the valve can regulate"]),
    ("Pend<", ["Pressure falls below the evaporating pressure"]),
    ("X", ["Choked flow: the mass flow cannot pass the component"]),
    ("Fg", ["Flash gas: the liquid starts to boil in the component"]),
    ("L", ["The component is not used on this line"]),
    ("R0", ["The component does not suit the refrigerant"]),
    ("R1", ["The component suits the refrigerant"]),
    ("R2", ["The component is not approved for the refrigerant (code 2)"]),
    ("R3", ["The component is not approved for the refrigerant (code 3)"]),
    ("R4", ["The component is not approved for the refrigerant (code 4)"]),
    ("R5", ["The component is not approved for the refrigerant (code 5)"]),
    ("R6", ["Suitability for the refrigerant unknown"]),
    ("C", ["Velocity above recommended"]),
    ("C<", ["Velocity below recommended; a check valve is then",
            "loaded below its minimum recommended load"]),
    ("DN", ["Size differs from that of the component before it:",
            "the two do not fit together without a reducer"]),
]


def read_types():
    """(type, English name, group) of the types sheet, in order."""
    rows = []
    with open(os.path.join(DATA, "types.dba"), encoding="cp1252") as sheet:
        lines = sheet.read().split("\n")
    header = lines[1].split("\t")
    uk, group = header.index("UK"), header.index("GroupID")
    for line in lines[2:]:
        cells = line.split("\t")
        if cells and cells[0]:
            rows.append((cells[0], cells[uk], cells[group]))
    return rows


def sheet_text(title, key_column, rows):
    out = ["0\t" + title, key_column + "\tUK"]
    for key, text in rows:
        if "\t" in text or "\n" in text or text != text.strip() or not text:
            sys.exit("text of %s cannot stand in a sheet cell: %r" % (key, text))
        out.append(key + "\t" + text)
    return "\n".join(out) + "\n"


def help_text(labels, types):
    label_of = dict(labels)
    # An empty line would be a help line of one blank: blocks follow each
    # other directly.
    out = ["# Help texts, language UK. \"@\" and a key start the lines of that text;",
           "# \"#\" starts a comment. Written by tools/make_language.py."]

    def block(key, lines):
        out.append("@" + key)
        out.extend(lines)

    for key, lines in FIELD_HELP.items():
        if key not in label_of:
            sys.exit("help for a variable without a label: " + key)
        block(key, lines)
    mling_keys = dict(MLING)
    for key, lines in list(ACTION_HELP.items()) + list(TASK_HELP.items()):
        if key not in mling_keys:
            sys.exit("help for a key without a text: " + key)
        block(key, lines)
    for name, english, group in types:
        block(name, [english + ".", GROUP_HELP[group]])
    out.append("@THESTRUCT.STATUS")
    for code, lines in STATUS_HELP:
        out.append("%-6s %s" % (code, lines[0]))
        out.extend("-      " + more for more in lines[1:])
    return "\n".join(out) + "\n"


def write(name, text):
    with open(os.path.join(DATA, name), "w", encoding="cp1252", newline="\n") as out:
        out.write(text)


def main():
    labels = struct_labels() + SHELL_LABELS
    paths = [p for p, _ in labels]
    for expected in ("GLOBVAR.T_EVAP", "THESTRUCT.KJI", "SAFETY.PSET", "SINGLEVAR.KEY_SNGLTY"):
        if expected not in paths:
            sys.exit("calc/app_structs.cpp: no description of " + expected)
    defaults = MLING + placeholder_defaults(labels)
    if len(set(paths)) != len(paths) or len(set(k for k, _ in defaults)) != len(defaults):
        sys.exit("a key is listed twice")
    write("mling.dba", sheet_text("Default texts", "KEY", defaults))
    write("label.dba", sheet_text("Variable labels", "PATH", labels))
    write("uk.lng", help_text(labels, read_types()))


if __name__ == "__main__":
    main()
