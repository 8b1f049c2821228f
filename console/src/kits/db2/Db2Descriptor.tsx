// The IBM Db2 kit: an instance from the node's list; the confirm step adds the instance's facts
// from the node's validation, and an extend keeps the template's instance.
import type { KitCreateComponents } from '../../operations/kitform/types';
import { ShapeKitDescriptor, type KitShape } from '../shape';
import { Db2InformationRows } from './create/Db2InformationRows';
import { DB2_ID, DB2_NAME } from './db2Rules';

export const DB2_SHAPE: KitShape = {
  id: DB2_ID,
  name: DB2_NAME,
  domId: 'db2',
  create: {
    heading: 'Db2_CreateMessage',
    optionsHeading: 'Db2_CreateOptionMessage',
    confirmHeading: 'Db2_ConfirmMessage',
    required: [
      { name: 'instance', kind: 'list', label: 'Db2_Instance', tip: 'Db2_Tips_Instance', choices: 'template', emptyKey: 'Db2_No_Instance_Choices' },
    ],
    tagQuery: ['instance'],
    tagTip: 'Db2_Tips_ResourceTag',
  },
  extend: {
    fields: [{ name: 'instance', kind: 'text', label: 'Db2_Instance', tip: 'Db2_Tips_Instance_Uneditable', initial: 'template', readOnly: true, sentReadOnly: true, optional: true }],
    tagTip: 'Db2_Tips_ResourceTagExtend',
  },
};

export class Db2Descriptor extends ShapeKitDescriptor {
  private readonly confirmWithInformation: KitCreateComponents['confirm'];

  constructor() {
    super(DB2_SHAPE);
    const { component: Summary, actions } = super.getKitCreateComponents().confirm;
    function Db2Confirm() {
      return (
        <>
          <Summary />
          <Db2InformationRows />
        </>
      );
    }
    this.confirmWithInformation = { component: Db2Confirm, actions };
  }

  getKitCreateComponents(): KitCreateComponents {
    return { ...super.getKitCreateComponents(), confirm: this.confirmWithInformation };
  }
}

export const createDb2Descriptor = () => new Db2Descriptor();
