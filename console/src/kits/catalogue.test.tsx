import { render, screen } from '@testing-library/react';
import { lazy } from 'react';
import { BaseKitDescriptor } from './BaseKitDescriptor';
import { KIT_CATALOGUE, kitDisplayName, createCatalogueDescriptors } from './catalogue';
import { descriptorFromModule, LazyKitDescriptor } from './LazyKitDescriptor';
import { propertyLabelKey } from './propertyLabels';
import { clearKitRegistry, findKitDescriptor, registerKit } from './registry';

afterEach(() => clearKitRegistry());

describe('kit catalogue', () => {
  it('registers the 26 kits in their order, each found by its own identity', () => {
    expect(KIT_CATALOGUE.map(({ id }) => `${id.arkApp}/${id.arkType}`)).toEqual([
      'gen/app', 'gen/filesys', 'gen/nfs', 'gen/qsp', 'gen/hulft', 'scsi/netraid', 'comm/ip', 'comm/ocivip', 'database/pgsql',
      'database/oracle', 'database/listener', 'database/pdb', 'database/sybase', 'database/mysql', 'appsuite/sap', 'database/sapdb',
      'scsi/lvmvg', 'comm/ec2', 'comm/route53', 'database/hana', 'database/db2', 'appsuite/mqseries', 'comm/lbhc',
      'webserver/apache', 'scsi/drbd', 'appsuite/jp1ajs',
    ]);
    createCatalogueDescriptors().forEach(registerKit);
    for (const { id } of KIT_CATALOGUE) expect(findKitDescriptor(id.arkApp, id.arkType).getId()).toEqual(id);
    // Resource types without a descriptor, and unknown ones, get the base descriptor.
    for (const type of ['samba', 'hanfs', 'postfix', 'device', 'disk', 'raw', 'hulftd', 'hulfthub', 'nosuch']) {
      expect(findKitDescriptor('gen', type).getId()).toEqual({ arkApp: '', arkType: '' });
    }
  });

  it.each([
    [{ arkApp: 'gen', arkType: 'app' }, 'Generic Application'],
    [{ arkApp: 'comm', arkType: 'ip' }, 'IP Address'],
    [{ arkApp: 'appsuite', arkType: 'mqseries' }, 'IBM WebSphere MQ'],
    [{ arkApp: 'scsi', arkType: 'lvmvg' }, undefined],
    [{ arkApp: 'gen', arkType: 'samba' }, undefined],
  ])('names %o "%s"', (id, name) => {
    expect(kitDisplayName(id)).toBe(name);
  });

  it.each([
    ['netraid', 'resync_speed_max', 'NetRaid_ResyncSpeedMax'],
    ['lbhc', 'port', 'CommLbhc_Port'],
    ['oracle', 'db_user_password', 'Oracle_Password'],
    ['jp1ajs', 'quickcheck_timeout', 'Jp1ajs_quickcheck_timeout'],
    ['ip', 'switchback', 'SwitchBackType'],
    ['app', 'restore', 'SwitchBackType'],
    ['ip', 'constructor', 'SwitchBackType'],
    ['toString', 'port', 'SwitchBackType'],
    [undefined, 'port', 'Unknown'],
    ['', 'port', 'Unknown'],
  ])('labels %s %s with %s', (type, property, key) => {
    expect(propertyLabelKey(type, property)).toBe(key);
  });

  it('shows a full file system as such and keeps the base presentation otherwise', () => {
    createCatalogueDescriptors().forEach(registerKit);
    const fs = findKitDescriptor('gen', 'filesys');
    expect([fs.getStatusText('ISU').id, fs.getPropertyStatusText('ISU').id]).toEqual(['FS_StatusFull', 'FS_PropertyStatusFull']);
    expect([fs.getStatusText('ISP').id, fs.getStatusStyles('ISU'), fs.hasKitState()]).toEqual(['Active', 'warning', false]);
  });
});

describe('a kit whose code loads on first use', () => {
  const entry = KIT_CATALOGUE[0];

  class OwnKit extends BaseKitDescriptor {
    getId() {
      return { arkApp: 'gen', arkType: 'app' };
    }
    getKitCreateComponents() {
      const base = super.getKitCreateComponents();
      return {
        ...base,
        required: {
          component: () => <p>own required form</p>,
          setUpForm: async () => ({ formValue: { own: 'yes' }, choices: {} }),
          actions: base.required.actions,
        },
      };
    }
    getKitExtendComponents() {
      const base = super.getKitExtendComponents();
      return { ...base, confirm: { ...base.confirm, createRequestBody: () => ({ own: true }) } };
    }
  }

  it('imports the module only when a form is first used, once', async () => {
    const loader = vi.fn(async () => ({ default: OwnKit }));
    const kit = new LazyKitDescriptor(entry, loader);
    expect(kit.getStatusText('ISP').id).toBe('Active');
    expect(kit.hasKitProperties() && kit.hasKitAction()).toBe(true);
    expect(loader).not.toHaveBeenCalled();
    const create = kit.getKitCreateComponents();
    expect(kit.getKitCreateComponents()).toBe(create);
    expect(await create.required.setUpForm({ formValue: {}, server: 'n1' })).toEqual({ formValue: { own: 'yes' }, choices: {} });
    const Form = create.required.component;
    render(<Form />);
    expect(await screen.findByText('own required form')).toBeTruthy();
    expect(loader).toHaveBeenCalledTimes(1);
  });

  it('draws a kit part that is itself loaded lazily, as the base edit form is', async () => {
    const LazyPart = lazy(async () => ({ default: () => <p>lazy edit form</p> }));
    class KeepsLazyEdit extends OwnKit {
      getKitEditPropertiesComponents() {
        return { ...super.getKitEditPropertiesComponents(), component: LazyPart };
      }
    }
    const kit = new LazyKitDescriptor(entry, async () => ({ default: new KeepsLazyEdit() }));
    const Edit = kit.getKitEditPropertiesComponents().component;
    render(<Edit server="n1" tag="t" inputValues={{}} originalValues={{}} constraints={{}} setInputValues={() => undefined} />);
    expect(await screen.findByText('lazy edit form')).toBeTruthy();
  });

  it('answers synchronous members with the base behaviour until the module is there', async () => {
    const kit = new LazyKitDescriptor(entry, async () => ({ createGenAppDescriptor: () => new OwnKit() }));
    const extend = kit.getKitExtendComponents();
    const formValue = { tagToKitFormValue: {} };
    expect(extend.confirm.createRequestBody('t', formValue)).toEqual({ template_tag: 't' });
    await kit.load();
    expect(extend.confirm.createRequestBody('t', formValue)).toEqual({ own: true });
  });

  it('keeps the base forms, under its own identity, while the kit has no code', async () => {
    const kit = new LazyKitDescriptor(entry);
    expect([kit.hasKitProperties(), kit.hasKitAction(), kit.getKitActionMenuItems()]).toEqual([false, false, undefined]);
    const { formValue } = await kit.getKitCreateComponents().required.setUpForm({ formValue: {}, server: 'n1' });
    expect(formValue).toEqual({ arkId: { arkApp: 'gen', arkType: 'app' }, tag: '', switchback: 'INTELLIGENT' });
    expect((await kit.load()).getId()).toEqual({ arkApp: 'gen', arkType: 'app' });
  });

  it.each([
    ['a default class', { default: OwnKit }],
    ['a default instance', { default: new OwnKit() }],
    ['a named factory', { helper: () => { throw new Error('not called'); }, genAppDescriptor: () => new OwnKit() }],
    ['a named class', { GenAppDescriptor: OwnKit }],
  ])('finds the descriptor in a module exporting %s', (_name, module) => {
    expect(descriptorFromModule(module as never)).toBeInstanceOf(OwnKit);
  });

  it('finds nothing in a module without a descriptor', () => {
    expect(descriptorFromModule({ helper: 1, other: 'x' })).toBeUndefined();
  });
});
