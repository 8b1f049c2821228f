// The MySQL kit: the my.cnf location leads to the executable directory and the instances (a
// my.cnf without instances answers 400: the instance row then stays hidden and is not sent).
import { ShapeKitDescriptor, text, type KitShape } from '../shape';
import { MYSQL_ID, MYSQL_NAME } from './mysqlRules';

export const MYSQL_SHAPE: KitShape = {
  id: MYSQL_ID,
  name: MYSQL_NAME,
  domId: 'mysql',
  create: {
    heading: 'MYSQL_CreateMessage',
    optionsHeading: 'MYSQL_CreateOptionMessage',
    confirmHeading: 'MYSQL_ConfirmMessage',
    required: [
      { name: 'cnf_dir', kind: 'text', label: 'MYSQL_MyCnfLocation', tip: 'MYSQL_Tips_MyCnfLocation', initial: 'template', commits: true },
      { name: 'exe_dir', kind: 'text', label: 'MYSQL_ExeDir', tip: 'MYSQL_Tips_ExeDir', initial: 'template', query: ['cnf_dir'] },
      {
        name: 'instance', kind: 'list', label: 'MYSQL_InstanceNumber', tip: 'MYSQL_Tips_InstanceNumber', choices: 'template',
        query: ['cnf_dir'], emptyWhenRefused: true, optional: true,
        // A loaded list always chooses an instance, so an empty one means none is offered.
        shownWhen: (form) => text(form.instance) !== '',
      },
    ],
    tagQuery: ['cnf_dir', 'instance'],
    tagTip: 'MYSQL_Tips_ResourceTag',
  },
  extend: {
    fields: [
      { name: 'cnf_dir', kind: 'text', label: 'MYSQL_MyCnfLocationExtend', tip: 'MYSQL_Tips_MyCnfLocationExtend', initial: 'template', readOnly: true, sentReadOnly: true },
      { name: 'exe_dir', kind: 'text', label: 'MYSQL_ExeDir', tip: 'MYSQL_Tips_ExeDir', initial: 'template' },
    ],
  },
};

export const createMysqlDescriptor = () => new ShapeKitDescriptor(MYSQL_SHAPE);
