// The HULFT kit: where HULFT lives and the user it runs as, and optionally the file system
// resource holding its files, which the HULFT resource then depends on.
import { ShapeKitDescriptor, type KitShape } from '../shape';

export const HULFT_SHAPE: KitShape = {
  id: { arkApp: 'gen', arkType: 'hulft' },
  name: 'HULFT',
  domId: 'hulft',
  create: {
    heading: 'GenHulft_CreateMessage',
    optionsHeading: 'GenHulft_CreateOptionMessage',
    confirmHeading: 'GenHulft_CreateConfirmMessage',
    required: [
      { name: 'hulpath', kind: 'text', label: 'GenHulft_hulpath', tip: 'GenHulft_Tips_hulpath', initial: 'template' },
      { name: 'hulexep', kind: 'text', label: 'GenHulft_hulexep', tip: 'GenHulft_Tips_hulexep', initial: 'template' },
      { name: 'username', kind: 'text', label: 'GenHulft_username', tip: 'GenHulft_Tips_username', initial: 'template' },
    ],
    optionsBeforeTag: [
      { name: 'fs_tag', kind: 'list', label: 'GenHulft_FSTag', tip: 'GenHulft_Tips_FSTag', choices: 'template', query: ['hulpath'],
        none: '', optional: true, choiceLabel: (choice) => (choice === '' ? 'None' : choice) },
    ],
    tagTip: 'GenHulft_Tips_ResourceTag',
    switchbackOnSolo: true,
  },
  extend: { fields: [], tagTip: 'GenHulft_Tips_ExtendTag' },
};

export const createHulftDescriptor = () => new ShapeKitDescriptor(HULFT_SHAPE);
export default createHulftDescriptor;
