// The parser of description lines, from which all global variables are made.
#include "BVEnum.h"
#include "BVErrZel.h"
#include "BVRole.h"
#include "BVStruct.h"
#include "BVUtil.h"
#include "BVVar.h"
#include "BVVarArray.h"
#include "BVVarType.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int FIELD_COUNT = 7;  // fields before the description
constexpr char DESCRIPTION_END = '\xA3';

struct DescriptionLine {
    std::string fields[FIELD_COUNT];
    std::string description;  // field 8, braces included
};

// Cuts a normalised copy of the line into its fields: the first seven texts
// between single blanks, then the rest up to the first byte 0xA3. Fields the
// line lacks are empty.
DescriptionLine cutFields(const char* line)
{
    std::vector<char> copy(line, line + std::strlen(line) + 1);
    utilCollapseBlanks(copy.data());
    DescriptionLine cut;
    const char* p = copy.data();
    for (std::string& field : cut.fields) {
        const char* end = std::strchr(p, ' ');
        if (!end) end = p + std::strlen(p);
        field.assign(p, end);
        p = *end ? end + 1 : end;
    }
    const char* stop = std::strchr(p, DESCRIPTION_END);
    cut.description.assign(p, stop ? stop : p + std::strlen(p));
    return cut;
}

// Variables that a line made but that belong to no structure (an unknown
// parent, a name its parent holds already, a walk that failed): nothing else
// refers to them, so they are kept here for the rest of the run instead of
// being lost.
BVList<BVVar*>& unattachedVariables()
{
    static BVList<BVVar*>* kept = new BVList<BVVar*>;
    return *kept;
}

BVVar* keepIfUnattached(BVVar* made)
{
    if (made && !made->getParent() && made != BVVar::getGlobalScope())
        unattachedVariables().append(made);
    return made;
}

// The bound of a field of an int or double line: "*", an empty field and a
// text that is no number set none.
bool readBound(const std::string& field, double& bound)
{
    if (field.empty() || field == "*") return false;
    int status = 0;
    bound = utilStrToDouble(field.c_str(), status);
    return status == UTIL_STATUS_OK;
}

} // namespace

BVVar* BVVar::parseFromString(const BVStr& line)
{
    createGlobalScope();
    BVStruct* scope = getGlobalScope();
    const char* whole = line.getCValue();
    const DescriptionLine cut = cutFields(whole);
    const std::string& parentField = cut.fields[0];
    const std::string& typeField = cut.fields[1];
    const std::string& nameField = cut.fields[2];
    const std::string& roleField = cut.fields[3];
    const std::string& valueField = cut.fields[4];
    const std::string& choicesField = cut.fields[5];
    const std::string& maximumField = cut.fields[6];

    const std::string& braced = cut.description;
    if (braced.size() < 2) scope->fatal("parseFromString", "Error in description: \"%s\"\n", whole);
    if (braced.empty() || braced.front() != '{')
        scope->fatal("parseFromString", "Missing { in description: \"%s\"\n", whole);
    if (braced.empty() || braced.back() != '}')
        scope->fatal("parseFromString", "Missing } in description: \"%s\"\n", whole);
    const std::string text = braced.size() < 2 ? std::string() : braced.substr(1, braced.size() - 2);
    const BVStr description(text.c_str());

    BVStruct* parent = nullptr;
    if (parentField == "*") {
        parent = scope;
    } else if (!lookupGlobal(parentField.c_str(), 0)) {
        scope->fatal("parseFromString", "Unknown parent: \"%s\"\n", parentField.c_str());
    } else {
        // A variable that is no structure is refused there and gives null.
        parent = BVStruct::lookupGlobal(parentField.c_str());
    }

    BVVarType* type = BVVarType::lookup(typeField.c_str());
    if (!type) scope->fatal("parseFromString", "Unknown type: \"%s\"\n", typeField.c_str());

    const std::size_t bracket = nameField.find('[');
    const bool isArray = bracket != std::string::npos;
    const BVStr name(nameField.substr(0, bracket).c_str());

    BVRole* role = BVRole::lookup(roleField.c_str());
    if (!role) scope->fatal("parseFromString", "Unknown role: \"%s\"\n", roleField.c_str());

    if (isArray) {
        if (type && type == bvTypeEnum) {
            scope->fatal("parseFromString", "Array of enum not implemented: \"%s\"\n", whole);
            return nullptr;
        }
        if (type && type == bvTypeStruct) {
            scope->fatal("parseFromString", "Array of struct not implemented: \"%s\"\n", whole);
            return nullptr;
        }
        return keepIfUnattached(new BVVarArray(parent, type, role, name, description));
    }

    if (type && type == bvTypeEnum) {
        BVEnum* enumeration = new BVEnum(parent, role, name, description);
        if (choicesField != "*") {
            BVList<BVStr> choices;
            choices.splitAt(choicesField.c_str(), ";");
            for (int i = 0; i < choices.count(); ++i)
                if (!choices[i].isEmpty()) enumeration->addChoice(choices[i]);
        }
        int status = 0;
        const int index = utilStrToInt(valueField.c_str(), status);
        enumeration->select(index < 0 ? 0 : index);
        enumeration->keepValueAsDefault();
        return keepIfUnattached(enumeration);
    }

    if (type && type == bvTypeStruct)
        return keepIfUnattached(new BVStruct(parent, role, name, description));

    const BVStr value(valueField == "null" ? "" : valueField.c_str());
    BVVar* variable = new BVVar(parent, type, role, name, description, value);
    const int code = variable->getTypeCode();
    if (code == T_INT || code == T_DOUBLE) {
        double bound = 0.0;
        if (readBound(choicesField, bound)) variable->setMin(bound);
        if (readBound(maximumField, bound)) variable->setMax(bound);
        variable->keepLimitsAsDeclared();
    }
    return keepIfUnattached(variable);
}
