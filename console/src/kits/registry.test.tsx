import { render } from '@testing-library/react';
import { kitIdentityOf } from '../core/store/qv/kitIdentity';
import { kitActionSupport } from '../views/menus/kitActions';
import { BaseKitDescriptor } from './BaseKitDescriptor';
import { clearKitRegistry, descriptorForResource, findKitDescriptor, registerKit } from './registry';

class Kit extends BaseKitDescriptor {
  constructor(private readonly app: string, private readonly type: string, readonly label = '') {
    super();
  }
  getId() {
    return { arkApp: this.app, arkType: this.type };
  }
}

afterEach(() => clearKitRegistry());

describe('kit registry', () => {
  it('finds the first registration whose identity matches both texts exactly', () => {
    registerKit(new Kit('gen', 'app', 'first'));
    registerKit(new Kit('gen', 'app', 'second'));
    registerKit(new Kit('comm', 'ip'));
    expect((findKitDescriptor('gen', 'app') as Kit).label).toBe('first');
    expect(findKitDescriptor('comm', 'ip').getId()).toEqual({ arkApp: 'comm', arkType: 'ip' });
    expect(findKitDescriptor('gen', 'APP')).toBeInstanceOf(BaseKitDescriptor);
    expect(findKitDescriptor('gen', 'APP').getId()).toEqual({ arkApp: '', arkType: '' });
  });

  it('gives a fresh base descriptor for an unknown identity, never nothing', () => {
    const a = findKitDescriptor('x', 'y');
    expect(a).not.toBe(findKitDescriptor('x', 'y'));
    expect(a.equals(findKitDescriptor('x', 'y'))).toBe(true);
    expect(a.equals(new Kit('gen', 'app'))).toBe(false);
  });

  it('finds a resource\'s descriptor from the cluster status, nothing for an unknown resource', () => {
    registerKit(new Kit('comm', 'ip'));
    const allStatus = { n1: { systems: [], resources: [{ tag: 'ip1', application: 'comm', resource: 'ip', dependencies: { parents: [], children: [] } }] } };
    expect(descriptorForResource(allStatus, 'n1', 'ip1')?.getId()).toEqual({ arkApp: 'comm', arkType: 'ip' });
    expect(descriptorForResource(allStatus, 'n1', 'nope')).toBeUndefined();
  });

  it('is the store\'s kit identity lookup', () => {
    registerKit(new Kit('comm', 'ip'));
    expect(kitIdentityOf('comm', 'ip')).toEqual({ arkApp: 'comm', arkType: 'ip' });
    expect(kitIdentityOf('none', 'such')).toEqual({ arkApp: '', arkType: '' });
  });

  it('tells the tree menus whether a kit keeps kit states and which actions it offers', () => {
    const Entries = () => null;
    const Action = () => null;
    class MirrorKit extends Kit {
      hasKitState() { return true; }
      hasKitAction() { return true; }
      getKitActionMenuItems() { return Entries; }
      getKitActionComponent() { return Action; }
    }
    registerKit(new MirrorKit('scsi', 'netraid'));
    expect(kitActionSupport('scsi', 'netraid')).toEqual({ keepsKitStates: true, MenuEntries: Entries, Action });
    expect(kitActionSupport('gen', 'app')).toEqual({ keepsKitStates: false, MenuEntries: undefined, Action: undefined });
  });
});

describe('base descriptor', () => {
  const base = new BaseKitDescriptor();

  it.each([
    ['ISP', undefined, 'active', 'ResourceStatusIcon_Active', 'Active'],
    ['OSU', undefined, 'standBy', 'ResourceStatusIcon_Standby', 'Passive'],
    ['OSF', undefined, 'failed', 'ResourceStatusIcon_Failed', 'Failed'],
    ['ISU', undefined, 'warning', 'ResourceStatusIcon_Warning', 'Warning'],
    ['ILLSTATE', undefined, 'illegal', 'ResourceStatusIcon_Illegal', 'Illegal'],
    ['UNKNOWN', undefined, 'unknown', 'ResourceStatusIcon_Unknown', 'Unknown'],
    ['OSU', 'ISP', 'active', 'ResourceStatusIcon_Active', 'Active'],
    ['WEIRD', undefined, 'unknown', 'ResourceStatusIcon_Unknown', 'UnknownState'],
  ])('state %s (kit state %s)', (state, kitState, style, iconId, textKey) => {
    expect(base.getStatusStyles(state, kitState)).toBe(style);
    const { container } = render(base.getStatusIcon(state, kitState));
    expect(container.querySelector(`#${iconId}`)).not.toBeNull();
    expect(base.getStatusText(state, kitState).id).toBe(textKey);
  });

  it('shows an unknown state with its value', () => {
    expect(base.getStatusText('WEIRD')).toEqual({ id: 'UnknownState', values: { value: 'WEIRD' } });
  });

  it('has flags off, no actions, and an extend form that never validates', async () => {
    expect([base.hasKitState(), base.hasKitProperties(), base.hasKitAction(), base.isDisplayStatusIconAndText('ISP')]).toEqual([false, false, false, false]);
    expect(base.getKitActionMenuItems()).toBeUndefined();
    expect(base.getKitActionComponent()).toBeUndefined();
    const extend = base.getKitExtendComponents();
    expect(await extend.advanced.createDefaultFormValue('a', 't', 'b', {})).toBeUndefined();
    expect((await extend.advanced.validate('b', {} as never, {} as never)).isValid).toBe(false);
    expect(extend.advanced.crossValidate([], {})).toEqual([{}, []]);
    expect(extend.confirm.createRequestBody('t', { tagToKitFormValue: { t: { targetTag: '' } as never } })).toEqual({ template_tag: 't' });
    expect(extend.confirm.createRequestBody('t', { tagToKitFormValue: { t: { targetTag: 'x' } as never } })).toEqual({ template_tag: 't', tag: 'x' });
  });

  it('sets a create form up with its identity, an empty tag and intelligent switchback', async () => {
    const kit = new Kit('gen', 'app');
    expect(await kit.getKitCreateComponents().required.setUpForm({ formValue: {}, server: 'n1' })).toEqual({
      formValue: { arkId: { arkApp: 'gen', arkType: 'app' }, tag: '', switchback: 'INTELLIGENT' }, choices: {},
    });
  });

  it('edits only the switchback, one update per value', () => {
    const edit = base.getKitEditPropertiesComponents();
    expect(edit.validate({ switchback: 'AUTOMATIC' }, {}, {})).toBe(true);
    expect(edit.validate({}, {}, {})).toBe(false);
    expect(edit.createAPIRequest('n1', 't', { switchback: 'AUTOMATIC' })).toEqual([
      { server: 'n1', tag: 't', property_name: 'switchback', requestBody: { switchback: 'AUTOMATIC' } },
    ]);
  });
});
