// The SAP MaxDB kit: program directory and XUSER key from the node, the instances of that
// directory and the instance's database user; the switchback row shows on every edition.
import { ShapeKitDescriptor, type KitShape } from '../shape';
import { SAPDB_ID, SAPDB_NAME, programDirError } from './sapdbRules';

const programDir = { name: 'program_dir', kind: 'text', label: 'SapdbProgramDir', tip: 'SapdbTipsProgramDir', initial: 'template' } as const;
const xuserKey = { name: 'xuser_key', kind: 'text', label: 'SapdbXuserKey', tip: 'SapdbTipsXuserKey', initial: 'template' } as const;

export const SAPDB_SHAPE: KitShape = {
  id: SAPDB_ID,
  name: SAPDB_NAME,
  domId: 'sapdb',
  create: {
    heading: 'SapdbRequiredMessage',
    optionsHeading: 'SapdbOptionMessage',
    confirmHeading: 'SapdbConfirmMessage',
    required: [
      { ...programDir, commits: true, rule: (value) => programDirError(value) },
      {
        name: 'instance', kind: 'list', label: 'SapdbInstance', tip: 'SapdbTipsInstance', choices: 'template',
        query: ['program_dir'], emptyKey: 'SapdbNoInstanceChoices',
      },
      { name: 'db_user', kind: 'text', label: 'SapdbDbUser', tip: 'SapdbTipsDbUser', initial: 'template', query: ['program_dir', 'instance'] },
      xuserKey,
    ],
    tagQuery: ['program_dir', 'instance'],
    tagTip: 'SapdbTipsResourceTag',
    switchbackOnSolo: true,
  },
  extend: {
    fields: [{ ...programDir, rule: (value) => programDirError(value) }, xuserKey],
    tagTip: 'SapdbTipsResourceTagExtend',
  },
  panel: {
    header: 'SapdbConfiguration',
    rows: [
      { label: 'SapdbProgramDir', tip: 'SapdbTipsProgramDir', value: 'program_dir' },
      { label: 'SapdbInstance', tip: 'SapdbTipsInstance', value: 'instance' },
      { label: 'SapdbDbUser', tip: 'SapdbTipsDbUser', value: 'db_user' },
      { label: 'SapdbXuserKey', tip: 'SapdbTipsXuserKey', value: 'xuser_key' },
    ],
  },
};

export const createSapdbDescriptor = () => new ShapeKitDescriptor(SAPDB_SHAPE);
