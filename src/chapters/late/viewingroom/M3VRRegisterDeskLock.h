#pragma once

#include "puzzle/locks/BagPopBase.h"

namespace lk {

// The register of mourners on the viewing room's desk. Its button turns out another sheet of names, which slides onto
// the pile; every third sheet, Su Li says whose names they are.
class M3VRRegisterDeskLock : public BagPopBase {
public:
    static constexpr int kSheetsPerRemark = 3;

    static void Describe(Class<M3VRRegisterDeskLock>& c);

    void MoveProgram();
    int Sheets() const { return m_programCount; }

private:
    Ref<Node> m_programImage;
    Ref<Node> m_ProgramParent;
    Ref<Node> m_MoveprogramTrans;
    int m_programCount = 0;
};

} // namespace lk
