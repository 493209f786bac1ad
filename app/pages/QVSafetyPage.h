// QVSafetyPage: the whole content of the safety-valve page. The inputs of
// the sizing (refrigerant, standard, how the mass flow is given and the
// inputs of that method, set pressure, back pressure and inlet temperature),
// the limits of the chosen valve, the result of the sizing (valve, size,
// maximum pressure, designed mass flow, capacity, feedback code), the valve's
// type and its figure.
//
// A sheet of 12 lines and 8 columns: the title on line 0; inputs (columns
// 0-2) and limits (3-7) on lines 1-4; the mass-flow method with its inputs
// (0-2) and the results (3-7) on lines 5-10; the figure (0-2) and the type
// (3-7) on line 11. Construction sets the geometry; every layout clears the
// cells and fills them anew from SAFETY, GLOBVAR.REFRIG and the structures
// of the current list, one per size of the safety-valve type chosen.
//
// One instance, made by the application start on the canvas "SAFETY".
#pragma once

#include "GRSheet.h"

class BVVar;

class QVSafetyPage : public GRSheet {
public:
    // The sheet in the parent at (x, y); the new page becomes the instance.
    QVSafetyPage(GRGroup* parent, int x, int y);
    ~QVSafetyPage() override;

    // The rebuild from the current values, then the sheet's layout.
    int layout() override;
    // 1 when the last rebuild showed the results of a selected valve.
    virtual int hasValve();

    // The name the recalculation driver knows the rebuild by.
    int rebuild() { return layout(); }

    // From the column on, in consecutive cells of the line: the variable's
    // label, its unit (withUnit not 0) and its value: the text as a fixed
    // text when given, else an edit field when editable, else the read-only
    // value. Answers the value's component; null (nothing placed) without a
    // variable.
    GRComp* addVarRow(int line, int column, BVVar* variable, int withUnit, int editable,
                      const char* text);
    // Label, unit (withUnit not 0) and edit field as addVarRow, then in the
    // next two columns the read-only values of the variables at the path
    // followed by "_MIN" and by "_MAX"; a missing one leaves its cell empty.
    void addLimitedVarRow(int line, int column, BVVar* variable, int withUnit);

    // The page of the program; null while there is none.
    static QVSafetyPage* instance();

    // The feedback text of a value of SAFETY.SF_ERR_R: "R0", "" for 1 (no
    // remark), "R2" ... "R6"; "" outside 0-6.
    static const char* feedbackText(int code);

private:
    int inputLine_ = 1;
    int methodLine_ = 5;
    int figureLine_ = 11;
    int valveShown_ = 0;
};
