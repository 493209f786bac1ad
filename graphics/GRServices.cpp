#include "GRServices.h"

#include "BVTextObjectRegistry.h"
#include "GRCompPictures.h"
#include "GRTextObject.h"

namespace {

class VarTextRegistry : public BVTextObjectRegistry {
public:
    void forgetVar(BVVar* variable) override { GRTextObjectVar::forgetVar(variable); }
};

}  // namespace

void grInstallServices()
{
    static VarTextRegistry* registry = nullptr;
    if (registry) return;
    registry = new VarTextRegistry;  // kept to the end of the program
    bvSetTextObjects(registry);
    qvSetCompPictures(new GRCompPictures);  // kept to the end of the program
}
