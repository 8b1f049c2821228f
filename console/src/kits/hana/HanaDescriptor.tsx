// The SAP HANA kit: replication-aware kit states, forms told as a shape, the replication settings
// of an extend, and the takeover, stop and force actions.
import { lazy } from 'react';
import type { KitEditPropertiesComponents, KitExtendComponents, KitExtendFormValue } from '../../operations/kitform/types';
import { validateTemplate } from '../../operations/kitform/templateCalls';
import { isValidAnswer } from '../../operations/kitform/types';
import { statusPresentationOf } from '../presentation';
import { ShapeKitDescriptor } from '../shape';
import { HanaActionDialog } from './action/HanaActionDialog';
import { HanaActionMenuItems } from './action/HanaActionMenuItems';
import { HanaReplicationFields, HanaReplicationSummary } from './extend/HanaReplicationFields';
import { HANA_ID, initialReplication, replicationPeers, type ReplicationInfo } from './hanaRules';
import { HANA_SHAPE } from './hanaShape';

const HanaEditResult = lazy(() => import('./HanaEditResult'));

const replicationOf = (entry: KitExtendFormValue | undefined): ReplicationInfo =>
  (entry?.system_replication_info && typeof entry.system_replication_info === 'object' ? entry.system_replication_info as ReplicationInfo : {});

export class HanaDescriptor extends ShapeKitDescriptor {
  protected statusPresentation = statusPresentationOf('hana');
  private readonly extendParts: { form: KitExtendComponents['advanced']['component']; summary: KitExtendComponents['confirm']['component'] } | undefined;

  constructor() {
    super(HANA_SHAPE);
    const base = super.getKitExtendComponents();
    const Form = base.advanced.component;
    const Summary = base.confirm.component;
    this.extendParts = {
      form: ({ templateTag }) => <><Form templateTag={templateTag} /><HanaReplicationFields templateTag={templateTag} /></>,
      summary: ({ templateTag }) => <><Summary templateTag={templateTag} /><HanaReplicationSummary templateTag={templateTag} /></>,
    };
  }

  getKitExtendComponents(): KitExtendComponents {
    const base = super.getKitExtendComponents();
    const parts = this.extendParts!;
    return {
      advanced: {
        ...base.advanced,
        createDefaultFormValue: async (templateServer, templateTag, targetServer, allStatus) => {
          const entry = await base.advanced.createDefaultFormValue(templateServer, templateTag, targetServer, allStatus);
          if (!entry) return entry;
          const peers = replicationPeers(allStatus, templateServer, targetServer, templateTag);
          return { ...entry, system_replication_info: initialReplication(peers, replicationOf(entry)) };
        },
        component: parts.form,
        validate: async (targetServer, baseParameters, entry) => {
          if (!entry.targetTag) return { isValid: false, message: '', inputErrors: {} };
          const answer = await validateTemplate('extend', HANA_ID, targetServer, {
            ...baseParameters, local_recovery: entry.local_recovery, system_replication_info: replicationOf(entry),
          });
          return { isValid: isValidAnswer(answer.is_valid), message: answer.message ?? '', inputErrors: {} };
        },
      },
      confirm: {
        component: parts.summary,
        createRequestBody: (templateTag, formValue) => ({
          ...base.confirm.createRequestBody(templateTag, formValue),
          system_replication_info: replicationOf(formValue.tagToKitFormValue[templateTag]),
        }),
      },
    };
  }

  getKitEditPropertiesComponents(): KitEditPropertiesComponents {
    return { ...super.getKitEditPropertiesComponents(), resultComponent: HanaEditResult };
  }

  hasKitAction() { return true; }
  getKitActionMenuItems() { return HanaActionMenuItems; }
  getKitActionComponent() { return HanaActionDialog; }
}

export const createHanaDescriptor = () => new HanaDescriptor();
